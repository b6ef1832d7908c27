/*
 * Flings a beaten lumberjack upwards with a random spin, then settles a pending win once it leaves
 * the room.
 */
#include "games/03_lenador/dead_lumberjack.h"

namespace kandoria::lenador {
namespace {

constexpr double kFlingImpulse = 200;
constexpr double kFlingTorque = 5000;

// It rises about 200 units, turning 10 degrees a frame.
constexpr double kMass = kFlingImpulse / 15;
constexpr double kInertia = 480;

}  // namespace

void DeadLumberjack::created() {
  depth = -1;
  add_body({.mass = kMass, .inertia = kInertia});
  body().apply_impulse({0, -kFlingImpulse});
  body().apply_torque(random().pick({-kFlingTorque, kFlingTorque}));
}

void DeadLumberjack::outside_room() {
  if (wins_for) {
    // The count includes this body. Returning before the removal keeps it in the room while
    // another is still falling.
    if (room().count<DeadLumberjack>() > 1) return;
    state().puntajeparcial[*wins_for] = kWinningScore;
  }
  remove();
}

}  // namespace kandoria::lenador
