/*
 * Sets up the platforms and the exit door that agents score by; a platform's value is also the
 * frame it shows.
 */
#include "games/18_spring/course.h"

#include "assets/18_spring.h"

namespace kandoria::spring {

Platform::Platform(const Sprite& picture, int value)
    : Actor("obj_plataforma_agente"), puntaje(value) {
  // Must be set before created() runs, which takes the body's shape from this sprite's box.
  sprite = &picture;
}

void Platform::created() {
  frame = puntaje;
  depth = layer::kScenery;
  solid = true;
  add_body(
      {.kind = BodyKind::kStatic, .shape = Shape::box(*sprite->box), .friction = kGrip.friction});
}

ExitDoor::ExitDoor() : Actor("obj_puerta_exit") {
  sprite = &spr_puerta_exit;
  depth = layer::kScenery;
}

}  // namespace kandoria::spring
