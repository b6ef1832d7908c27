#pragma once

#include "state/actor.h"

namespace kandoria::vikingos {

// The lake along the bottom of the screen, from which embers rise.
class Lava final : public Actor {
 public:
  Lava() : Actor("obj_lavaj2") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;
  void emit_ember();

  Alarm ember_{*this, &Lava::emit_ember};
};

// Thins the heat haze, the second of the room's background layers.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controlador_vik") {}

 private:
  void created() override { room().backgrounds.at(1).alpha = 0.25; }
};

}  // namespace kandoria::vikingos
