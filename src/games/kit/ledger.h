#pragma once

#include <optional>
#include <vector>

#include "games/kit/player.h"

namespace kandoria {

// A cause that meets its victim within this many frames of its birth left no time to see it.
inline constexpr int kPointBlankFrames = 3;
// Whether a cause was born on its victim is told, for a cause this young, from where the victim
// stood as the frame of the cause's birth began; an older one has been in sight for long enough.
inline constexpr int kBirthInSightFrames = 10;
static_assert(kBirthInSightFrames < kRememberedFrames);

// What is nobody's: the room's own hazards.
inline constexpr std::optional<Slot> kNobody;

// Points that a player lost at once, and what took them.
struct PointsLost {
  Slot victim;
  int points = 1;
  TypeName cause;              // the type of what took them
  std::optional<Slot> owner;   // the slot that threw, shot or struck it, or nobody
  int age = 0;                 // frames from the cause's birth
  double distance = 0;         // from its birthplace
  bool born_touching = false;  // it was made on its victim, as far as can be told

  [[nodiscard]] bool point_blank() const { return born_touching || age <= kPointBlankFrames; }
  [[nodiscard]] bool self_inflicted() const { return owner == victim; }
};

// Every point lost in the room since it started, in order. It only listens: booking a point changes
// nothing in the match.
class Ledger {
 public:
  void book(const PointsLost& entry) { entries_.push_back(entry); }
  [[nodiscard]] const std::vector<PointsLost>& entries() const { return entries_; }

 private:
  std::vector<PointsLost> entries_;
};

// Every point that a game takes goes through one of these two. The cause is what touched the
// victim, and the owner is whose it was by the game's rules.
void cost_a_point(Player& victim, const Instance& cause, std::optional<Slot> owner);
// For a game that sets a score outright: books what it takes, if anything.
void book_points_lost(const Player& victim, const Instance& cause, std::optional<Slot> owner,
                      int points);

}  // namespace kandoria
