#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/host.h"
#include "runtime/sdl/limiter.h"

namespace kandoria::sdl {

// Plays any number of sounds at once, or nothing at all if there is no audio device. A sound is
// loaded when it is first played, and one that is missing or damaged throws.
class Mixer final : public Speaker {
 public:
  explicit Mixer(std::filesystem::path assets);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  void start(Voice voice, const Sound& sound, bool looped, double gain) override;
  void stop(Voice voice) override;
  void set_gain(Voice voice, double gain) override;

  void begin_frame() { started_in_frame_.clear(); }
  void set_paused(bool paused) const;

 private:
  struct Channel {
    Voice voice = Voice::kNone;
    double weight = 1;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  Mix_Chunk* chunk_of(const Sound& sound);
  int free_channel();
  [[nodiscard]] std::optional<int> channel_of(Voice voice) const;

  std::filesystem::path assets_;
  bool has_device_;
  Limiter limiter_;  // used by the audio thread only
  std::map<const Sound*, Chunk> chunks_;
  std::vector<Channel> channels_;
  std::map<const Sound*, int> started_in_frame_;
};

}  // namespace kandoria::sdl
