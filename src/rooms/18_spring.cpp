#include "assets/18_spring.h"

#include <array>

#include "games/18_spring/agent.h"
#include "games/18_spring/course.h"
#include "games/18_spring/lava.h"
#include "rooms/layouts.h"

namespace kandoria::spring {
namespace {

constexpr Vec2 kGravity{0, 0.3};
constexpr Vec2 kStartPlatform{105, 570};
constexpr Vec2 kStartLine{176, kStartPlatform.y};
constexpr double kStartSpacing = 18;  // any wider, and those in front win too often

// Two starters need not share the rock: the second waits on a pad high above it, so high that even
// a full squash from the rock passes under it. A jump's time, squash and flight, hardly depends on
// the height it starts from, so the pad stands where the first pad takes as long to reach as from
// the rock: a little further on.
constexpr Vec2 kLowerStart{176, kStartPlatform.y};
constexpr Vec2 kUpperStart{206, 300};

constexpr Vec2 kFirstPad{340, 530};

// Three starters stand one above another: the first on the rock, the others on pads of their own.
// The first pad is a little further on, so that it takes each of them as long to reach (a higher
// start is a little slower, so it stands a little further right). Every jump from a start passes
// under the pads above it, since each agent stands on the right end of its pad and jumps rightward,
// while the pad reaches back to the left.
constexpr Vec2 kColumnFirstPad{354, 530};
constexpr std::array<Vec2, 3> kColumn{{{140, 570}, {158, 360}, {186, 134}}};
constexpr Vec2 kUnderColumnStart{-22, 0};

struct Pad {
  Vec2 top;
  int value;
};

// Each gap is wide enough to be cleared even from the very edge of the platform before it, and no
// agent reaches the door by squashing fully every time.
constexpr std::array<Pad, 5> kPads{{
    {kFirstPad, 1},
    {{470, 470}, 1},
    {{700, 470}, 2},
    {{840, 400}, 2},
    {{940, 430}, 3},
}};

// The door stands against the cliff, so that a jump which clears it drops back onto it.
constexpr Vec2 kLedge{1120, 360};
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
  for (const Pad& pad : kPads) {
    const Vec2 top = players == 3 && pad.top == kFirstPad ? kColumnFirstPad : pad.top;
    room.create<Platform>(top, spr_plataforma_agente, pad.value);
  }
  room.create<ExitDoor>(kDoor);
  place_solid(room, "obj_solido", spr_repisa_exit, kLedge);
  place_solid(room, "obj_pared", spr_pared, kCliff);
  room.create<Lava>({kScreen.left, kScreen.bottom});

  if (players == 2) {
    room.create<Platform>(kUpperStart, spr_plataforma_agente, 0);
    room.create<Agent>(kLowerStart, Slot{1});
    room.create<Agent>(kUpperStart, Slot{2});
    return;
  }
  if (players == 3) {
    for (const Slot slot : slots_in_play(players)) {
      const Vec2 start = kColumn[slot.index()];
      if (start.y < kStartPlatform.y) {
        room.create<Platform>(start + kUnderColumnStart, spr_plataforma_agente, 0);
      }
      room.create<Agent>(start, slot);
    }
    return;
  }
  // A tie goes to the lower slot, which therefore stands further back.
  for (const Slot slot : slots_in_play(players)) {
    const double place = slot.index() - (players - 1) / 2.0;
    room.create<Agent>(kStartLine + Vec2{place * kStartSpacing, 0}, slot);
  }
}

}  // namespace kandoria::spring
