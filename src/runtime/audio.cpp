/*
 * Keeps a list of playings beside the speaker and passes starts, stops and gain changes on to it.
 * Whether something plays is read from the list alone, which begin_frame() shortens as frames run
 * out.
 */
#include "runtime/audio.h"

#include <algorithm>

namespace kandoria {

Voice Audio::start(const Sound& sound, bool looped) {
  const Voice voice{++voices_started_};
  playing_.push_back({voice, &sound, looped, sound.length});
  speaker_.start(voice, sound, looped, gain_of(sound));
  return voice;
}

void Audio::stop(const Sound& sound) {
  for (const Playing& playing : playing_) {
    if (playing.sound == &sound) speaker_.stop(playing.voice);
  }
  // Erased only now, as the loop above needs the entries for their voices.
  std::erase_if(playing_, [&](const Playing& playing) { return playing.sound == &sound; });
}

void Audio::stop(Voice voice) {
  // A voice that has already ended is no longer listed, so the speaker is not called for it.
  if (std::erase_if(playing_, [&](const Playing& playing) { return playing.voice == voice; }) > 0) {
    speaker_.stop(voice);
  }
}

bool Audio::playing(const Sound& sound) const {
  return std::ranges::find(playing_, &sound, &Playing::sound) != playing_.end();
}

bool Audio::playing(Voice voice) const {
  return std::ranges::find(playing_, voice, &Playing::voice) != playing_.end();
}

void Audio::set_gain(const Sound& sound, double gain) {
  gain_of(sound) = gain;
  for (const Playing& playing : playing_) {
    if (playing.sound == &sound) speaker_.set_gain(playing.voice, gain);
  }
}

// The reference points into a vector that may move when another sound is added, so use it at once.
double& Audio::gain_of(const Sound& sound) {
  for (auto& [known, gain] : gains_) {
    if (known == &sound) return gain;
  }
  return gains_.emplace_back(&sound, 1).second;
}

void Audio::begin_frame() {
  for (Playing& playing : playing_) {
    // Looped playings do not count down, so one with a length above 0 stays until it is stopped.
    if (!playing.looped) --playing.frames_left;
  }
  std::erase_if(playing_, [](const Playing& playing) { return playing.frames_left <= 0; });
}

}  // namespace kandoria
