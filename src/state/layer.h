#pragma once

// The layers of a game room, from back to front. Things in play stand at or near 0.
namespace kandoria::layer {

inline constexpr int kScenery = 200;
inline constexpr int kDecals = 100;
inline constexpr int kEffects = -100;
inline constexpr int kButtons = -500;
inline constexpr int kWinScreen = -1000;
inline constexpr int kConfetti = -1005;
inline constexpr int kMenuButton = -10000;

}  // namespace kandoria::layer
