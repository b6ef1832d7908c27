#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "bake/sound/curve.h"

// A recipe as docs/sound.md describes it. Times are in seconds, frequencies in hertz, intervals in
// semitones and gains in decibels.
namespace kandoria::bake::sound {

enum class Source { kSine, kTriangle, kSquare, kSaw, kPluck, kMallet, kBell, kNoise, kCrackle };

struct Wobble {
  double rate = 0;
  double depth = 0;
};

struct Repeat {
  int count = 1;
  double gap = 0;
  double interval = 0;
  double gain = 0;
};

// One entry of a tune or a drum pattern, timed in steps.
struct Stroke {
  int start = 0;
  int length = 1;
  double pitch = 0;  // 0 keeps the layer's own
  double gain = 0;
};

struct Layer {
  Source source = Source::kSine;
  Curve pitch;
  Curve bend;
  Wobble vibrato;
  double rough = 0;
  double fm_ratio = 0;
  Curve fm_depth;

  Curve lowpass;
  Curve highpass;
  Curve bandpass;
  double q = 0;  // 0 leaves each filter its default
  std::array<Curve, 3> formants;
  double drive = 0;

  double start = 0;
  std::optional<double> length;
  double attack = 0;
  bool hold = false;
  bool drone = false;
  Curve shape;
  Wobble tremolo;
  double gain = 0;

  std::vector<Stroke> strokes;
  int steps = 0;
  int times = 1;
  Repeat repeat;
  double scatter = 0;
};

struct Recipe {
  std::vector<Layer> layers;
  double level = 0;
  double step = 0.125;
  std::optional<double> length;
  bool loop = false;
  double echo_delay = 0;
  double echo_feedback = 0;
  double reverb_time = 0;
  double reverb_amount = 0;
};

// Throws std::runtime_error, naming the file and the line at fault.
Recipe read_recipe(const std::filesystem::path& file);

}  // namespace kandoria::bake::sound
