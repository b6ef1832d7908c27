#pragma once

#include "state/actor.h"

namespace kandoria {

// The picture of a game, which a tap enters. Its frame is that game's index.
class GameTile final : public Actor {
 public:
  GameTile() : Actor("obj_recuadro") {}

 private:
  void created() override;
  void key_released(Key key) override;
  void pointer_pressed_anywhere(Vec2 at) override;
  void pointer_released(Vec2 at) override;
  void draw(Canvas& canvas) override;

  void spin();
  [[nodiscard]] bool is_tap(Vec2 release) const;

  double xpress = 0;  // in the room
  double ypress = 0;
  bool elijo = false;  // the press is fresh enough to become a tap
  Vec2 press_on_screen_;

  Alarm spin_{*this, &GameTile::spin};
  Alarm press_expires_{*this, [this] { elijo = false; }};
};

}  // namespace kandoria
