#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace kandoria::sdl {

// Turns a mix down at once when it would clip, and slowly up again.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95F;

  void apply(std::span<float> samples) {
    for (float& sample : samples) {
      peak_ = std::max({std::abs(sample), peak_ * kRelease, kCeiling});
      sample *= kCeiling / peak_;
    }
  }

 private:
  static constexpr float kRelease = 0.9999F;  // a sample: 6 dB in about 0.15 s

  float peak_ = kCeiling;
};

}  // namespace kandoria::sdl
