#include "games/19_ninja/contest.h"

namespace kandoria::ninja {
namespace {

constexpr int kAwardDelay = 30;

// The damage at which the score lights come on. From the last mark on the score is left alone, so
// that the award can raise it.
constexpr double kFirstLight = 5;
constexpr double kSecondLight = 20;
constexpr double kThirdLight = 40;
constexpr double kHomeStretch = 60;

}  // namespace

void Referee::step() {
  for (const Slot slot : kSlots) show_progress(slot);
  for (const Slot slot : kSlots) {
    if (!ganoalguien && contest().dano_39[slot] >= kBreakingDamage) decide_for(slot);
  }
}

void Referee::show_progress(Slot slot) {
  const double damage = contest().dano_39[slot];
  if (damage <= kFirstLight || damage >= kHomeStretch) return;
  state().puntajeparcial[slot] = damage < kSecondLight ? 1 : damage < kThirdLight ? 2 : 3;
}

void Referee::decide_for(Slot slot) {
  contest().juego39 = false;
  ganoalguien = true;
  winner_ = slot;
  award_.set(kAwardDelay);
}

}  // namespace kandoria::ninja
