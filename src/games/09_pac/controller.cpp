/*
 * Restocks the hamper during a match: step() replaces a missing fruit at once and adds bombs one
 * at a time, while power-ups wait for their own alarm.
 */
#include "games/09_pac/controller.h"

#include "games/09_pac/items.h"

namespace kandoria::pac {
namespace {

constexpr Rect kSpots{50, 50, 1230, 670};
constexpr double kClearRadius = 50;
constexpr double kPowerUpClearRadius = 60;
constexpr int kBombs = 15;
constexpr int kFirstPowerUp = 30;
constexpr int kFramesBetweenPowerUps = 40;

}  // namespace

// One spot is tried; if it is taken, the item waits for its next turn.
template <class T>
void Controller::try_to_place(double clear_radius) {
  const Vec2 spot = random().point_in(kSpots);
  // A crowded spot creates nothing, so fruit and bombs try again on the next step.
  if (room().circle_free(spot, clear_radius)) create<T>(spot);
}

void Controller::created() { next_power_up_.set(kFirstPowerUp); }

void Controller::step() {
  if (!state().juego) return;
  if (!room().exists<Fruit>()) try_to_place<Fruit>(kClearRadius);
  const int cuantasbombas = room().count<Bomb>();
  if (cuantasbombas < kBombs) try_to_place<Bomb>(kClearRadius);
}

void Controller::offer_power_up() {
  // Set before the checks, so the offers go on after a failed one; a taken spot costs forty
  // frames.
  next_power_up_.set(kFramesBetweenPowerUps);
  if (state().juego && !room().exists<PowerUp>()) try_to_place<PowerUp>(kPowerUpClearRadius);
}

}  // namespace kandoria::pac
