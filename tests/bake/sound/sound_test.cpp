/*
 * Bakes short recipes through real files and measures the samples that come back. The fixture's
 * `bake` makes the round trip from text to WAV to signal, and `strength` then asks how much of one
 * frequency sounds at a given time. Faulty recipes must throw with the file and line in the
 * message.
 */
#include "bake/sound/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <complex>
#include <fstream>
#include <string>

#include "bake/sound/master.h"
#include "wav_file.h"

namespace kandoria::bake::sound {
namespace {

class SoundBake : public testing::Test {
 protected:
  SoundBake() { std::filesystem::create_directories(folder_); }
  ~SoundBake() override { std::filesystem::remove_all(folder_); }

  Signal bake(const std::string& recipe) {
    // The stream is a temporary that closes at the end of this statement, so the recipe is on disk
    // before the bake reads it.
    std::ofstream(folder_ / "test.sound") << recipe;
    const double length = bake_sound(folder_ / "test.sound", folder_ / "test.wav");
    Signal signal = read_wav(folder_ / "test.wav");
    EXPECT_EQ(length, seconds(signal.size()));
    return signal;
  }

 private:
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("kandoria-sound-" + std::to_string(getpid()));
};

// The amplitude of one frequency in the tenth of a second from `start` on.
double strength(const Signal& signal, double hertz, double start) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < samples(0.1); ++i) {
    // Turning the signal back by the frequency makes that part add up while others mostly cancel.
    // A steady sine of amplitude 0.5 gives about 0.5 after the scaling below. A window that runs
    // past the end throws.
    sum += signal.at(samples(start) + i) * std::polar(1.0, kTurn * hertz * seconds(i));
  }
  return 2 * std::abs(sum) / samples(0.1);
}

TEST_F(SoundBake, PlaysNotesTiesRestsAndChordsInTime) {
  // Four steps of 0.25 s: A4 starts at 0, the tie holds it to 0.5, the rest lasts to 0.75 and the
  // chord fills the last step. The bar line and the line break take no time, hence one second in
  // all.
  const Signal tune = bake("tempo 60  # a step is 0.25 s\nsine hold notes A4 - . |\n  A5+C#6");
  EXPECT_NEAR(seconds(tune.size()), 1, 0.01);
  EXPECT_GT(strength(tune, 440, 0.3), 0.1);
  EXPECT_LT(strength(tune, 440, 0.6), 0.001);
  EXPECT_GT(strength(tune, 880, 0.8), 0.1);
  EXPECT_GT(strength(tune, 1108.7, 0.8), 0.1);
}

TEST_F(SoundBake, CurvesPassThroughTheirPlacedPoints) {
  const Signal sweep = bake("sine 200 1000@0.1 1000@0.3 4000 for 1 hold");
  // The pitch stands at 1000 Hz from 0.1 to 0.3 s, which holds the whole window from 0.15 to 0.25;
  // by 0.5 it is on its way to 4000.
  EXPECT_GT(strength(sweep, 1000, 0.15), 0.15);
  EXPECT_LT(strength(sweep, 1000, 0.5), 0.01);
}

TEST_F(SoundBake, AHighSawDoesNotAlias) {
  const Signal saw = bake("saw 4300 for 0.3 hold");
  // The tenth harmonic of 4300 Hz is 43000 Hz. Above half the sample rate it would be heard
  // mirrored at this lower frequency, where the saw has no harmonic of its own.
  const double tenth_harmonic_folded_back = kSampleRate - 43000;
  EXPECT_LT(strength(saw, tenth_harmonic_folded_back, 0.1), strength(saw, 4300, 0.1) / 300);
}

TEST_F(SoundBake, AnyRecipeComesOutAtItsLevelWithSilentEnds) {
  // Strong gains and cuts, a layer longer than its sound and a heavy echo all have to land within
  // 1 dB of the level asked for.
  const std::pair<const char*, double> kCases[]{
      {"square 200 for 0.5 hold gain 24 drive 50", 0},
      {"noise for 0.3 bandpass 9000 100 q 60 gain -60", 0},
      {"length 0.1\nsaw 300 for 2 hold vowel a i", 0},
      {"level -12\nreverb 1\necho 0.1 0.9\nbell 500 for 0.2", -12},
  };
  for (const auto& [recipe, level] : kCases) {
    SCOPED_TRACE(recipe);
    const Signal signal = bake(recipe);
    EXPECT_NEAR(20 * std::log10(loudness(signal)), kStandardLoudness + level, 1);
    EXPECT_EQ(signal.front(), 0);
    EXPECT_EQ(signal.back(), 0);
    // A second bake must match sample for sample, noise included.
    EXPECT_EQ(signal, bake(recipe));
  }
}

TEST_F(SoundBake, LoopsHaveNoSeam) {
  // The last layer runs from 0.3 to 0.7 s in a loop of 0.5 s, so its final 0.2 s has to wrap round
  // to the start. The loudness check on the first 0.05 s would fail if that tail were cut off.
  for (const std::string layer : {"sine 101.3 drone vibrato 3.3 2 tremolo 4.7 0.5 fm 1.41 1",
                                  "saw 77.7 drone lowpass 150 q 4", "sine 130 for 0.4 at 0.3"}) {
    SCOPED_TRACE(layer);
    const Signal loop = bake("loop 0.5\n" + layer);
    ASSERT_EQ(loop.size(), samples(0.5));
    // The step across the seam should be about as large as the one after it, as in an unbroken
    // wave.
    EXPECT_NEAR(loop[0] - loop.back(), loop[1] - loop[0], 0.0005);
    EXPECT_GT(loudness({loop.begin(), loop.begin() + samples(0.05)}), 0.005);
  }
}

TEST_F(SoundBake, AFaultyRecipeNamesItsLine) {
  const std::pair<const char*, const char*> kCases[]{
      {"# a comment\nsinus 440 for 1", "test.sound:2:"},
      {"sine 440\n  for 1\n  wobble 3", "test.sound:3:"},
      {"sine 440 for\nnoise for 1", "test.sound:1:"},
      {"noise for 1\nsine 0 for 1", "test.sound:2:"},
      {"sine nan for 1", "test.sound:1:"},
      {"sine 100@0.5 200@0.2 for 1", "test.sound:1:"},
      {"sine notes C4 H4", "test.sound:1:"},
      {"sine for 1", "test.sound:1:"},
      {"sine 440 drone", "test.sound:1:"},
      {"", "test.sound:1:"},
  };
  for (const auto& [recipe, place] : kCases) {
    try {
      bake(recipe);
      ADD_FAILURE() << "accepted: " << recipe;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kandoria::bake::sound
