/*
 * Gives each obstacle a type of its own over the shared SolidProp, so that a ball can choose its
 * response by type, while a shooter collides with them all through the base.
 */
#pragma once

#include "assets/16_paintball.h"
#include "games/kit/solid_prop.h"

namespace kandoria::paintball {

class Cone final : public SolidProp {
 public:
  Cone() : SolidProp("obj_cono_paint", spr_cono_paint, Shape::circle(18)) {}
};

class Boulder final : public SolidProp {
 public:
  Boulder() : SolidProp("obj_piedra1", spr_piedra1, Shape::circle(37)) {}
};

// Balls fly over it.
class FlatStone final : public SolidProp {
 public:
  FlatStone() : SolidProp("obj_piedra2", spr_piedra2, Shape::circle(23)) {}
};

// Swallows balls.
class Bush final : public SolidProp {
 public:
  Bush() : SolidProp("obj_arbusto", spr_arbusto, Shape::circle(32)) {}
};

}  // namespace kandoria::paintball
