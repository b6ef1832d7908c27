#pragma once

#include <array>
#include <utility>

#include "state/actor.h"

namespace kandoria {

struct Surface {
  double friction = 0.2;
  double bounce = 0;
};

// A wall, floor or border. The backdrop shows it, unless the room gives it a sprite.
class Wall : public Actor {
 public:
  explicit Wall(Shape shape, Surface surface = {}, TypeName type = "obj_solido")
      : Actor(type), shape_(std::move(shape)), surface_(surface) {}

 protected:
  void created() override;

 private:
  Shape shape_;
  Surface surface_;
};

// A solid that is no Wall, with a score for whoever touches it to copy.
class ScoringSolid : public Actor {
 public:
  explicit ScoringSolid(Shape shape, TypeName type = "obj_solido_gral")
      : Actor(type), shape_(std::move(shape)) {}

  int puntaje = 0;

 protected:
  void created() override;

 private:
  Shape shape_;
};

// Places a wall that fills the area.
Wall& place_wall(Room& room, const Rect& area, Surface surface = {});

// The four strips, above, below, left and right, that frame the field.
std::array<Rect, 4> frame_around(const Rect& field, double thickness);

// Shuts the field in with four walls, by default too thick for anything to be pushed through.
void place_walls_around(Room& room, const Rect& field, double thickness = 200);

}  // namespace kandoria
