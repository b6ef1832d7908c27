#pragma once

#include "state/actor.h"

namespace kandoria {

// A player's only control, and the lights of their score. It is also a solid that things bounce on:
// a quarter disc in a corner, or a half disc in the middle of a side.
class PlayerButton final : public Actor {
 public:
  explicit PlayerButton(Slot slot);

  [[nodiscard]] static Vec2 place_of(Slot slot);
  [[nodiscard]] static double radius_of(Slot slot);

 private:
  void created() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Slot slot_;
};

// Sends the back key from the top of every game room.
class InGameMenuButton final : public Actor {
 public:
  InGameMenuButton() : Actor("obj_menu_enjue") {}

 private:
  void created() override;
};

// All six stand in every game room, whatever the player count.
void place_player_buttons(Room& room);

}  // namespace kandoria
