#include "assets/18_spring.h"

#include <array>
#include <vector>

#include "games/18_spring/agent.h"
#include "games/18_spring/course.h"
#include "games/18_spring/lava.h"
#include "rooms/layouts.h"

namespace kandoria::spring {
namespace {

constexpr Vec2 kStartPlatform{105, 570};
constexpr double kStartSpacing = 18;  // in a row; any wider, and those in front win too often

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

// Four to six starters run in two lanes, the upper one the lower one moved straight up, so that
// each starter is as far from the door as its like in the other lane. Each lane is a row of ledges
// at one height with a pool of lava between each two, which takes whoever drops short back to the
// start, in either lane alike. The lanes' gravity is stronger, so that every hop is 0.8 as high, as
// long and as quick as on the course for fewer. The lanes are far enough apart that the lower
// lane's hops stay below the upper lane's ledges and pools, and the upper lane low enough that its
// hops stay on the screen and below the menu button: the strongest lifts the top of a figure's
// rising picture 259 above its ledge and its marker 275, which leaves about 20 to spare each way.
constexpr Vec2 kLaneGravity{0, 0.375};
constexpr double kLowerLane = 640;  // as low as keeps the starters clear of button 1
constexpr double kLaneRise = 280;
constexpr double kLaneStart = 176;  // the middle of a lane's starting row
constexpr double kPoolTop = 6;      // below the ledges' tops, so that one standing on an edge stays
constexpr double kPoolBottom = 28;  // no deeper than a ledge

struct Span {
  double left;
  double right;
};

struct LanePad {
  double x;
  int value;
};

// A full squash from the start drops into the pool beyond the first ledge, which stands far enough
// out that every starter needs a deep squash for it, so that those at the back of a row are not
// much slower; from there on, as on the course for fewer, each gap asks for its own squash.
constexpr Span kStartLedge{128, 236};
constexpr std::array<LanePad, 5> kLanePads{{{350, 1}, {500, 1}, {640, 2}, {760, 2}, {880, 3}}};
constexpr double kPadHalfWidth = 26;
// One door as tall as the cave stands against the cliff on a ledge in each lane, so that however
// high a hop comes up to it from either lane, it touches the door.
constexpr Span kDoorLedge{1000, 1130};
constexpr Vec2 kLaneDoor{1090, kLowerLane};
constexpr Vec2 kLaneCliff{1180, 360};
constexpr double kLakeSinks = 50;  // so that the lake shows below the lower lane's ledges

void place_solid(Room& room, TypeName type, const Sprite& picture, Vec2 at) {
  Wall& wall = room.create<Wall>(at, Shape::box(*picture.box), kGrip, type);
  wall.sprite = &picture;
  wall.depth = layer::kScenery;
}

void lay_out_lanes(Room& room, int players) {
  std::vector<Rect> pools;
  const Vec2 lava_place{kScreen.left, kScreen.bottom + kLakeSinks};
  room.create<ExitDoor>(kLaneDoor, spr_puerta_exit_alta);
  for (const double lane : {kLowerLane, kLowerLane - kLaneRise}) {
    room.create<Platform>(Vec2{(kStartLedge.left + kStartLedge.right) / 2, lane},
                          spr_cornisa_salida, 0);
    double reached = kStartLedge.right;
    for (const LanePad& pad : kLanePads) {
      room.create<Platform>(Vec2{pad.x, lane}, spr_roca_agente, pad.value);
      pools.push_back(
          Rect{reached, lane + kPoolTop, pad.x - kPadHalfWidth, lane + kPoolBottom}.moved(
              -lava_place));
      reached = pad.x + kPadHalfWidth;
    }
    pools.push_back(
        Rect{reached, lane + kPoolTop, kDoorLedge.left, lane + kPoolBottom}.moved(-lava_place));
    place_solid(room, "obj_solido", spr_cornisa_exit,
                {(kDoorLedge.left + kDoorLedge.right) / 2, lane});
  }
  place_solid(room, "obj_pared", spr_pared, kLaneCliff);
  room.create<Lava>(lava_place, std::move(pools));

  // Odd slots take the lower lane and even ones the upper. In a lane's row a tie goes to the lower
  // slot, which therefore stands further back, and its like in the other lane stands as far back.
  for (const Slot slot : slots_in_play(players)) {
    const int lane = slot.index() % 2;
    const int in_lane = (players + 1 - lane) / 2;
    const int in_row = slot.index() / 2;  // from the back of the lane's row
    const double place = in_row - (in_lane - 1) / 2.0;
    room.create<Agent>(Vec2{kLaneStart + place * kStartSpacing, kLowerLane - lane * kLaneRise},
                       slot);
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.physics().gravity = players >= 4 ? kLaneGravity : kGravity;
  if (players >= 4) {
    room.backgrounds.push_back({&spr_fondo_spring_carriles});
    lay_out_lanes(room, players);
    return;
  }
  room.backgrounds.push_back({&spr_fondo_spring});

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
  }
}

}  // namespace kandoria::spring
