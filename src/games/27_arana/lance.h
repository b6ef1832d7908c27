#pragma once

#include "state/actor.h"

namespace kandoria::arana {

// All that differs between the lances from the left and those from the right.
struct Flight {
  TypeName lance;
  TypeName launcher;
  Range first_throw;  // in frames
  double entry_x;
  double speed;
  double rotation;
  double exit_x;  // outside the room, a lance that has passed this is removed
};

inline constexpr Flight kFromLeft{"obj_lanza_j23", "obj_telarana", {30, 30}, -50, +5, 90, 100};
inline constexpr Flight kFromRight{
    "obj_lanza_j23_2", "obj_telarana2", {30, 60}, 1330, -5, 270, -100};

// Flies straight across the room.
class Lance final : public Actor {
 public:
  explicit Lance(const Flight& flight) : Actor(flight.lance), flight_(flight) {}

  [[nodiscard]] const Flight& flight() const { return flight_; }

 private:
  void created() override;
  void removed() override;
  void step() override;
  void outside_room() override;

  const Flight& flight_;
};

// Throws a lance every few seconds, at about its own height.
class Launcher final : public Actor {
 public:
  static constexpr double kSpread = 125;

  explicit Launcher(const Flight& flight) : Actor(flight.launcher), flight_(flight) {}

 private:
  void created() override;
  void throw_lance();

  const Flight& flight_;
  Alarm next_throw_{*this, &Launcher::throw_lance};
};

}  // namespace kandoria::arana
