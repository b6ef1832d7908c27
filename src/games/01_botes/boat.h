#pragma once

#include "games/kit/cool_down.h"
#include "games/kit/player.h"

namespace kandoria::botes {

// Turns on the spot until its button is held, then drives ahead. It carries a man for each point.
class Boat final : public Player {
 public:
  Boat(Slot slot, Angle heading);

 private:
  void created() override;
  void held() override { avanzando = true; }
  void pressed() override;
  void released() override;
  void step() override;
  void outside_room() override;
  void draw(Canvas& canvas) override;

  void sail();
  void bump_boat(const Boat& other);
  void bump_wall();
  [[nodiscard]] bool in_open_water() const;
  [[nodiscard]] Vec2 stern() const;

  bool avanzando = false;      // the button is held
  bool puedosonar = true;      // a bump with another boat may sound
  Voice audio = Voice::kNone;  // the churning that the last press started
  double velo = 1;             // flips the propeller

  CoolDown sonarsolido{*this};  // of the sound of a bump with a wall
};

}  // namespace kandoria::botes
