// Checks every sound of the game, as the build baked it.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "bake/sound/filters.h"
#include "bake/sound/master.h"
#include "bake/sound/recipe.h"
#include "wav_file.h"

namespace kandoria::bake::sound {
namespace {

namespace fs = std::filesystem;

struct BakedSound {
  std::string name;
  Recipe recipe;
  Signal signal;
};

// Pairs each recipe with the WAV at the same relative path, so "effects/a.sound" is looked for as
// "effects/a.wav" among the baked assets.
std::vector<BakedSound> baked_sounds() {
  std::vector<BakedSound> sounds;
  for (const auto& entry : fs::recursive_directory_iterator(KANDORIA_ASSET_SOURCES)) {
    if (entry.path().extension() != ".sound") continue;
    const fs::path name = entry.path().lexically_relative(KANDORIA_ASSET_SOURCES);
    const fs::path wav = (KANDORIA_BAKED_ASSETS / name).replace_extension(".wav");
    Signal signal = read_wav(wav);
    // A file that cannot be opened also reads as an empty signal, so this catches a sound that was
    // never baked. The checks further on index the first and last samples and need a signal that
    // is not empty.
    if (signal.empty()) throw std::runtime_error(wav.string() + " has not been baked");
    sounds.push_back({name.string(), read_recipe(entry.path()), std::move(signal)});
  }
  return sounds;
}

double peak(const Signal& signal) {
  const auto [low, high] = std::ranges::minmax(signal);
  return std::max(-low, high);
}

// How sharply the wave turns across a loop's seam, against the sharpest turn on either side.
double seam_sharpness(const Signal& loop) {
  // The second difference at a sample: zero on a straight line, large at a kink. Indices wrap
  // round, so turn(n) looks at the last, first and second samples.
  const auto turn = [&](std::size_t i) {
    const std::size_t n = loop.size();
    return std::abs(loop[(i - 1) % n] - 2 * loop[i % n] + loop[(i + 1) % n]);
  };
  // Counted from the size and not from 0, so that stepping back from the seam does not take the
  // unsigned index below zero.
  const std::size_t seam = loop.size();
  double nearby = 0.001;  // a turn this slight cannot be heard
  for (std::size_t i = 1; i < samples(0.015); ++i) {
    nearby = std::max({nearby, turn(seam + i), turn(seam - 1 - i)});
  }
  // The two turns that touch the seam were left out of `nearby`. A result of 1 means that the seam
  // is as sharp as the sharpest turn within 15 ms of it.
  return std::max(turn(seam - 1), turn(seam)) / nearby;
}

// A coarse spectrogram of the first second as a unit vector, so that the level does not count.
Signal fingerprint(Signal signal) {
  const std::size_t slice = samples(0.02);
  // Cuts a long sound and pads a short one with silence, so that all prints have the same length.
  // A whole number of slices also lets the loop below land exactly on the end.
  signal.resize(50 * slice);
  Signal print;
  // Bands three semitones apart, a factor of about 1.19, make 27 steps from 100 Hz to below 10000
  // Hz. With 50 slices each, a print holds 1350 values.
  for (double hertz = 100; hertz < 10000; hertz *= from_semitones(3)) {
    const Signal band = filtered(signal, {Pass::kBand, Curve{{{0, hertz}}}, 8}, false);
    for (auto from = band.begin(); from != band.end(); from += slice) {
      print.push_back(std::sqrt(std::inner_product(from, from + slice, from, 0.0)));
    }
  }
  const double norm = std::sqrt(std::inner_product(print.begin(), print.end(), print.begin(), 0.0));
  for (double& value : print) value /= norm;
  return print;
}

TEST(BakedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
  const std::vector<BakedSound> sounds = baked_sounds();
  ASSERT_FALSE(sounds.empty());
  for (const auto& [name, recipe, signal] : sounds) {
    SCOPED_TRACE(name);
    // The level in the recipe is in decibels: one of -12 moves the expected loudness 12 dB below
    // the standard.
    EXPECT_NEAR(20 * std::log10(loudness(signal)), kStandardLoudness + recipe.level, 3)
        << "too spiky for its level: lengthen it, give it some drive, or lower the level";
    EXPECT_LT(peak(signal), 0.9);
    EXPECT_NEAR(std::reduce(signal.begin(), signal.end()) / signal.size(), 0, 0.005)
        << "off centre: give the deepest layer a highpass";
    // A loop may sound right up to its ends, so its seam is judged instead; a sound that plays
    // once must start and end close to silence.
    if (recipe.loop) {
      EXPECT_LT(seam_sharpness(signal), 2) << "clicks: end a drone's curves where they start";
    } else {
      EXPECT_LT(peak({signal[0], signal[1], signal.end()[-2], signal.back()}), 0.005);
    }
  }
}

TEST(BakedSounds, NoTwoAreAlike) {
  constexpr double kAlike = 0.99;
  const std::vector<BakedSound> sounds = baked_sounds();
  std::vector<Signal> prints;
  for (const BakedSound& sound : sounds) prints.push_back(fingerprint(sound.signal));
  for (std::size_t a = 0; a < sounds.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      // Both prints have length 1, so this is the cosine of the angle between them: 1 for the same
      // shape, whatever the levels. Running b below a compares each pair once.
      const double likeness =
          std::inner_product(prints[a].begin(), prints[a].end(), prints[b].begin(), 0.0);
      EXPECT_LT(likeness, kAlike) << sounds[a].name << " sounds like " << sounds[b].name
                                  << ": change the pitch or the rhythm of one, or share one "
                                     "sound in assets/effects";
    }
  }
}

}  // namespace
}  // namespace kandoria::bake::sound
