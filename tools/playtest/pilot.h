#pragma once

#include <cstdint>
#include <memory>

#include "games/kit/player.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "state/slot.h"

namespace kandoria::playtest {

// How a pilot that sees nothing presses: quick taps and short holds, a mix of taps and holds of up
// to two seconds, or mostly long holds.
enum class Temper { kTaps, kHolds, kLong };

// Plays one seat of one match as a person does. A game's pilot says what it wants, from no more
// than the screen shows; this class supplies the imperfect hand, which is 0 to 4 frames late,
// presses at most 7 times a second and sometimes lapses.
class Pilot {
 public:
  struct Seat {
    const Room& room;
    Slot slot;
    std::uint64_t seed;
    Temper temper = Temper::kHolds;  // for a pilot that has none of its own
  };

  explicit Pilot(const Seat& seat) : room_(seat.room), slot_(seat.slot), random_(seat.seed) {}
  virtual ~Pilot() = default;

  // Once before each frame: whether the button is down in it.
  virtual bool operate();

 protected:
  // Asked before every frame. A wish that lasts a single frame is still carried out.
  virtual bool wants_button_down() = 0;

  [[nodiscard]] const Room& room() const { return room_; }
  [[nodiscard]] Slot slot() const { return slot_; }
  [[nodiscard]] Random& random() { return random_; }  // its own, apart from the game's

  [[nodiscard]] bool button_down() const { return down_; }
  // For how many frames the button has been as it is.
  [[nodiscard]] int frames_unchanged() const { return frames_unchanged_; }
  // The wish that drums on the button at a pace that rises and flags as a hand's does.
  [[nodiscard]] bool mash();

  // Its own figure, or null once that is gone.
  template <class T>
  [[nodiscard]] const T* own() const {
    return player_in<T>(room_, slot_);
  }
  template <class T>
  [[nodiscard]] const T* nearest_rival(Vec2 point) const {
    return room_.nearest<T>(point, [this](const T& other) { return other.slot() != slot_; });
  }

 private:
  static constexpr int kNoChange = -1;

  const Room& room_;
  Slot slot_;
  Random random_;
  bool down_ = false;
  int frames_unchanged_ = 0;
  int frames_to_change_ = kNoChange;
  int frames_to_next_press_ = 0;
  int frames_of_lapse_ = 0;
  int mash_rest_ = 0;  // frames that the finger stays up between two beats
};

// Sees nothing and plays every seat alike: presses at random moments and holds for a random while,
// now drumming, now tapping, now holding, as its temper has it. Under it, where a seat stands is
// all that tells seats apart.
class BlindPilot final : public Pilot {
 public:
  explicit BlindPilot(const Seat& seat) : Pilot(seat), temper_(seat.temper) {}
  bool operate() override;

 private:
  bool wants_button_down() override { return false; }

  Temper temper_;
  bool down_ = false;
  int frames_left_ = 0;  // until the button changes
  bool drumming_ = false;
  int frames_of_mood_ = 0;
};

// By how much, either way, a heading from one point misses another.
inline Angle off_course(Angle heading, Vec2 from, Vec2 to) {
  return abs(turn_between(heading, direction(from, to)));
}

// Whichever of the two is nearer to the point. Either may be null.
inline const Instance* nearer(Vec2 point, const Instance* one, const Instance* other) {
  if (one == nullptr) return other;
  return other != nullptr && other->distance_to(point) < one->distance_to(point) ? other : one;
}

using PilotFactory = std::unique_ptr<Pilot> (*)(const Pilot::Seat&);

// Which pilot plays the seats: the game's own, or the blind one that every game shares.
enum class PilotKind { kGame, kBlind };

// Null for a game without a pilot.
PilotFactory& pilot_factory(int game_number);

// One of these at namespace scope makes T the pilot of a game.
template <class T>
struct PilotOfGame {
  explicit PilotOfGame(int game_number) {
    pilot_factory(game_number) = [](const Pilot::Seat& seat) -> std::unique_ptr<Pilot> {
      return std::make_unique<T>(seat);
    };
  }
};

}  // namespace kandoria::playtest
