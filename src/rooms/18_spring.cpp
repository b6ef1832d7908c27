#include "assets/18_spring.h"

#include <array>
#include <vector>

#include "games/18_spring/agent.h"
#include "games/18_spring/course.h"
#include "games/18_spring/lava.h"
#include "rooms/layouts.h"

namespace kandoria::spring {
namespace {

constexpr double kStartSpacing = 18;  // in a row; any wider, and those in front win too often

// The starters run in two lanes, the upper one the lower one moved straight up, so that each
// starter is as far from the door as its like in the other lane, and no lane holds more than three.
// Each lane is a row of ledges at one height with a pool of lava between each two, which takes
// whoever drops short back to the start, in either lane alike. The lanes are far enough apart that
// the lower lane's hops stay below the upper lane's ledges and pools, and the upper lane low enough
// that its hops stay on the screen and below the menu button: under the cave's pull the strongest
// lifts the top of a figure's rising picture 259 above its ledge and its marker 275, which leaves
// about 20 to spare each way.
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

}  // namespace

void lay_out(Room& room, int players) {
  room.physics().gravity = kGravity;
  room.backgrounds.push_back({&spr_fondo_spring});
  std::vector<Rect> pools;
  const Vec2 lava_place{kScreen.left, kScreen.bottom + kLakeSinks};
  room.create<ExitDoor>(kLaneDoor);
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

}  // namespace kandoria::spring
