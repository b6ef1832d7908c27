#pragma once

#include "state/actor.h"

namespace kandoria {

// A knocked-out figure, frozen in its last pose, that tumbles out of the room. Each game's own
// created() gives it a body and flings it.
class DeadBody : public Actor {
 protected:
  DeadBody(TypeName type, const Instance& figure) : Actor(type) {
    sprite = figure.sprite;
    frame = figure.frame;
    scale = figure.scale;
  }

 private:
  void outside_room() override { remove(); }
};

}  // namespace kandoria
