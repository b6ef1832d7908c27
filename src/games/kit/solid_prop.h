#pragma once

#include <utility>

#include "games/kit/zone.h"

namespace kandoria {

// An obstacle with a picture of its own, which stays where it is put.
class SolidProp : public Zone {
 protected:
  SolidProp(TypeName type, const Sprite& picture, Shape shape) : Zone(type, std::move(shape)) {
    sprite = &picture;
    depth = 1;  // behind what moves
  }
};

}  // namespace kandoria
