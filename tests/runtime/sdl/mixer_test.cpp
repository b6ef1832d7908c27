/*
 * Plays steady sounds through a Mixer and measures the level that comes out. The fixture points
 * SDL at a file before any Mixer opens the device, and each check waits for fresh output to be
 * written. As every sound is one constant level, a single sample shows the whole mix.
 */
#include "runtime/sdl/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "bake/files.h"
#include "bake/sound/wav.h"
#include "runtime/sdl/scratch_folder.h"

namespace kandoria::sdl {
namespace {

constexpr Sound kMusic{"music", "level.wav"};
constexpr Sound kShot{"shot", "level.wav"};
constexpr double kLevel = 0.25;

// SDL's "disk" device writes the mix to a file. The sounds are a steady level, easy to add up.
class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    // Members are ready before the constructor's body runs, and folder_ is declared ahead of mix_,
    // which is built from its path.
    bake::sound::write_wav(folder_.path / "level.wav", bake::sound::Signal(44100, kLevel));
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", mix_.c_str(), 1);
  }

  // What comes out once everything asked for so far has been heard.
  [[nodiscard]] float level() const {
    // Waits for 4096 more samples than the file holds now and reads the last of them, so earlier
    // output and the change itself are passed over.
    const auto settled = file_size(mix_) + 4096 * sizeof(float);
    while (file_size(mix_) < settled) SDL_Delay(1);
    float sample = 0;
    std::memcpy(&sample, &bake::read_file(mix_)[settled - sizeof sample], sizeof sample);
    return sample;
  }

  ScratchFolder folder_;
  const std::filesystem::path mix_ = folder_.path / "mix.raw";
};

TEST_F(MixerTest, SixteenShotsAtOnceLeaveRoomForTheMusic) {
  Mixer mixer(folder_.path);
  mixer.start(Voice{1}, kMusic, true, 1);
  for (std::uint64_t shot = 2; shot <= 17; ++shot) mixer.start(Voice{shot}, kShot, false, 1);
  // Added up plainly, the music and sixteen shots would reach 17 * 0.25 = 4.25.
  EXPECT_LT(level(), 3 * kLevel);
  for (std::uint64_t shot = 2; shot <= 17; ++shot) mixer.stop(Voice{shot});
  EXPECT_NEAR(level(), kLevel, 0.01);
  mixer.set_gain(Voice{1}, 0.5);
  EXPECT_NEAR(level(), kLevel / 2, 0.01);
}

TEST_F(MixerTest, AMixThatWouldClipIsTurnedDown) {
  Mixer mixer(folder_.path);
  for (std::uint64_t voice = 1; voice <= 40; ++voice) mixer.start(Voice{voice}, kMusic, true, 1);
  // Forty voices add up to 10, so the limiter has to hold the output at its ceiling.
  EXPECT_NEAR(level(), Limiter::kCeiling, 0.01);
}

TEST_F(MixerTest, AMissingSoundIsAnErrorUnlessThereIsNoDevice) {
  static constexpr Sound kMissing{"missing", "missing.wav"};
  EXPECT_THROW(Mixer(folder_.path).start(Voice{1}, kMissing, false, 1), std::runtime_error);
  // No such driver exists, so no device opens and the missing file goes unnoticed. The fixture
  // sets "disk" again for each test.
  SDL_setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_NO_THROW(Mixer(folder_.path).start(Voice{1}, kMissing, false, 1));
}

}  // namespace
}  // namespace kandoria::sdl
