#pragma once

namespace kandoria {

// Every duration in the game is a number of frames, and every speed is per frame.
inline constexpr int kFramesPerSecond = 60;

}  // namespace kandoria
