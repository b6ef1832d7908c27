#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/host.h"

namespace kandoria {

// Keeps track of what is playing by counting frames, so that no rule depends on the audio device.
class Audio {
 public:
  explicit Audio(Speaker& speaker) : speaker_(speaker) {}

  Voice play(const Sound& sound) { return start(sound, false); }
  Voice loop(const Sound& sound) { return start(sound, true); }

  void stop(const Sound& sound);
  void stop(Voice voice);

  [[nodiscard]] bool playing(const Sound& sound) const;
  [[nodiscard]] bool playing(Voice voice) const;

  // Holds for the sound's present and later playings, in later rooms too.
  void set_gain(const Sound& sound, double gain);

  void begin_frame();

 private:
  struct Playing {
    Voice voice;
    const Sound* sound;
    bool looped;
    int frames_left;
  };

  Voice start(const Sound& sound, bool looped);
  double& gain_of(const Sound& sound);

  Speaker& speaker_;
  std::vector<Playing> playing_;
  std::vector<std::pair<const Sound*, double>> gains_;
  std::uint64_t voices_started_ = 0;
};

}  // namespace kandoria
