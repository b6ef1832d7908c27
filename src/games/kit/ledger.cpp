#include "games/kit/ledger.h"

namespace kandoria {

void cost_a_point(Player& victim, const Instance& cause, std::optional<Slot> owner) {
  --victim.score();
  book_points_lost(victim, cause, owner, 1);
}

void book_points_lost(const Player& victim, const Instance& cause, std::optional<Slot> owner,
                      int points) {
  if (points <= 0) return;
  const int age = cause.age();
  const Vec2 back_to_birth = cause.birthplace() - cause.position;
  // Both put back where they were when the cause was made: a victim that walks into it later, where
  // it was made, saw it coming. What a player makes is made at its own hand or muzzle, so its own
  // cause coming back to it is point-blank by its age alone.
  const Vec2 victim_back = victim.position_in_frame(cause.birth_frame()) - victim.position;
  const bool born_touching =
      owner != victim.slot() && age <= kBirthInSightFrames &&
      (cause.has_outline() ? cause.overlaps(victim, back_to_birth - victim_back)
                           : victim.bounds().moved(victim_back).contains(cause.birthplace()));
  victim.room().shared<Ledger>().book({.victim = victim.slot(),
                                       .points = points,
                                       .cause = cause.type(),
                                       .owner = owner,
                                       .age = age,
                                       .distance = back_to_birth.length(),
                                       .born_touching = born_touching});
}

}  // namespace kandoria
