#include "runtime/sdl/mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "runtime/sdl/handles.h"

namespace kandoria::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms, less than a frame

// Without a sound card ALSA prints a page of complaints.
class SilencedStderr {
 public:
  SilencedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  SilencedStderr(const SilencedStderr&) = delete;
  SilencedStderr& operator=(const SilencedStderr&) = delete;
  ~SilencedStderr() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// The mix is made of floats, which do not clip before the limiter has seen them.
bool open_device() {
  const SilencedStderr silenced;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
}

void limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

Mixer::Mixer(std::filesystem::path assets)
    : assets_(std::move(assets)), has_device_(open_device()) {
  if (has_device_) Mix_SetPostMix(limit, &limiter_);
}

Mixer::~Mixer() {
  if (!has_device_) return;
  chunks_.clear();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::start(Voice voice, const Sound& sound, bool looped, double gain) {
  if (!has_device_) return;
  Mix_Chunk* chunk = chunk_of(sound);
  // Copies that start together add up in phase, and sixteen would drown everything else. With
  // these weights, any number of them is at most 4 dB louder than one.
  const int copy = looped ? 1 : ++started_in_frame_[&sound];
  const int channel = free_channel();
  channels_[channel] = {voice, 1.0 / (copy * copy)};
  set_gain(voice, gain);
  Mix_PlayChannel(channel, chunk, looped ? -1 : 0);
}

void Mixer::stop(Voice voice) {
  if (const auto channel = channel_of(voice)) Mix_HaltChannel(*channel);
}

void Mixer::set_gain(Voice voice, double gain) {
  if (const auto channel = channel_of(voice)) {
    const double volume = std::clamp(gain, 0.0, 1.0) * channels_[*channel].weight;
    Mix_Volume(*channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }
}

void Mixer::set_paused(bool paused) const {
  if (has_device_) (paused ? Mix_Pause : Mix_Resume)(-1);
}

Mix_Chunk* Mixer::chunk_of(const Sound& sound) {
  if (const auto known = chunks_.find(&sound); known != chunks_.end()) return known->second.get();
  const std::filesystem::path file = assets_ / sound.file;
  Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) fail("cannot load " + file.string());
  return chunks_.emplace(&sound, std::move(chunk)).first->second.get();
}

// No sound is ever cut off for another: when all channels are busy, there is one more.
int Mixer::free_channel() {
  const int count = static_cast<int>(channels_.size());
  for (int channel = 0; channel < count; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  channels_.emplace_back();
  Mix_AllocateChannels(count + 1);
  return count;
}

std::optional<int> Mixer::channel_of(Voice voice) const {
  const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
  if (channel == channels_.end()) return std::nullopt;
  return static_cast<int>(channel - channels_.begin());
}

}  // namespace kandoria::sdl
