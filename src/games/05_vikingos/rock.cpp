/*
 * Moves a rock up and down between two markers, easing its speed towards whichever way it is
 * heading.
 */
#include "games/05_vikingos/rock.h"

#include <utility>

#include "assets/05_vikingos.h"

namespace kandoria::vikingos {

// knock_ is chosen from haciaarriba, so the class must declare haciaarriba first.
Rock::Rock(Start start, Track track)
    : Actor(start == Start::kRising ? "obj_asteroid1j2" : "obj_asteroid2j2"),
      track_(std::move(track)),
      haciaarriba(start == Start::kRising),
      knock_(haciaarriba ? &snd_obst1 : &snd_obst2) {
  sprite = haciaarriba ? &spr_asteroide1 : &spr_asteroide2;
}

void Rock::created() { add_body({.kind = BodyKind::kKinematic, .shape = Shape::circle(30)}); }

void Rock::step() {
  // A turn at full speed takes 20 frames, from 5 to -5 by 0.5.
  velocity.y = accelerated(velocity.y, haciaarriba ? -1 : +1);
  if (touches(*this, track_.low)) haciaarriba = false;
  if (touches(*this, track_.high)) haciaarriba = true;
}

}  // namespace kandoria::vikingos
