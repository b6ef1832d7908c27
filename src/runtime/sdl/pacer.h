#pragma once

#include <chrono>

#include "runtime/frame_rate.h"

namespace kandoria::sdl {

// Keeps the game at its own frame rate, whatever the display's is.
class Pacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit Pacer(Time start) : due_(start) {}

  [[nodiscard]] Time next_frame() const { return due_; }

  // How many frames to run now. After a stall the lost time is dropped rather than raced through.
  int take_frames(Time now) {
    if (now < due_) return 0;
    const auto frames = 1 + (now - due_) / kFrame;
    due_ += frames * kFrame;
    return frames > kMostAtOnce ? kMostAtOnce : static_cast<int>(frames);
  }

 private:
  static constexpr auto kFrame =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  static constexpr int kMostAtOnce = 4;

  Time due_;
};

}  // namespace kandoria::sdl
