#include "assets/18_spring.h"

#include <array>

#include "games/18_spring/agent.h"
#include "games/18_spring/course.h"
#include "games/18_spring/lava.h"
#include "rooms/layouts.h"

namespace kandoria::spring {
namespace {

constexpr Vec2 kGravity{0, 0.3};
constexpr Vec2 kStartPlatform{90, 570};
constexpr Vec2 kStartLine{150, kStartPlatform.y};
constexpr double kStartSpacing = 14;

struct Pad {
  Vec2 top;
  int value;
};

constexpr std::array<Pad, 5> kPads{{
    {{320, 520}, 1},
    {{450, 440}, 1},
    {{680, 510}, 2},
    {{800, 450}, 2},
    {{950, 390}, 3},
}};

// The door stands against the cliff, so that a jump which clears it drops back onto it.
constexpr Vec2 kLedge{1110, 330};
constexpr Vec2 kDoor{1136, kLedge.y};
constexpr Vec2 kCliff{1230, 360};

void place_solid(Room& room, TypeName type, const Sprite& picture, Vec2 at) {
  Wall& wall = room.create<Wall>(at, Shape::box(*picture.box), kGrip, type);
  wall.sprite = &picture;
  wall.depth = layer::kScenery;
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_spring});
  room.physics().gravity = kGravity;

  room.create<Platform>(kStartPlatform, spr_plataforma_salida, 0);
  for (const Pad& pad : kPads) room.create<Platform>(pad.top, spr_plataforma_agente, pad.value);
  room.create<ExitDoor>(kDoor);
  place_solid(room, "obj_solido", spr_repisa_exit, kLedge);
  place_solid(room, "obj_pared", spr_pared, kCliff);
  room.create<Lava>({kScreen.left, kScreen.bottom});

  // A tie goes to the lower slot, which therefore stands further back.
  for (const Slot slot : slots_in_play(players)) {
    const double place = slot.index() - (players - 1) / 2.0;
    room.create<Agent>(kStartLine + Vec2{place * kStartSpacing, 0}, slot);
  }
}

}  // namespace kandoria::spring
