#include <algorithm>
#include <utility>
#include <vector>

#include "assets/03_lenador.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/03_lenador/circling_cloud.h"
#include "games/03_lenador/log.h"
#include "games/03_lenador/lumberjack.h"
#include "rooms/layouts.h"

namespace kandoria::lenador {
namespace {

// Each mill drops the logs of one side onto one lumberjack only, and those that it lets pass fall
// off the end of the deck into the lake. So every lumberjack meets as many logs as any other, the
// same way: its side of a mill is the mirror image of the other.
constexpr double kDeckTop = 556;
constexpr double kDeckDepth = 24;
constexpr double kReach = 116;  // from a mill's ridge to each of its lumberjacks
constexpr double kBehind = 20;  // from a lumberjack to the end of its deck, just past its back
constexpr double kStub = 57;    // of deck on a side where nobody stands: to the foot of the ramp
constexpr Vec2 kGravity{0, 0.55};

// An open hopper above the mill gathers the logs of each side into a chute beside the mill's mast,
// wherever in its span they appear, so that they all land just off the ridge.
constexpr double kMast = 5;    // half its width
constexpr double kChute = 50;  // across; the logs are 44
constexpr double kHopperTop = 28;
constexpr double kHopperLip = 134;  // beyond the farthest log
constexpr double kChuteTop = 110;
constexpr double kChuteBottom = 290;
constexpr double kBoard = 6;
// The mast's head stands below the menu button, which the middle mill's mast would otherwise run
// through; no log reaches so high beside it.
constexpr double kMastTop = 76;
// Over each chute a short board, hung from above the room, tips the logs that drop nearest the
// mast out to its side, clear of the menu button above the middle mill. It slopes at 45 degrees
// down to its eave, as far out as the nearest log drops, and stops short of the button.
constexpr Vec2 kTipperTop{37, 19};
constexpr double kTipperRun = 13;
constexpr double kTipperBoard = 8;

constexpr int kTowerLayer = 1;  // behind the logs
constexpr int kDeckLayer = 2;
constexpr int kWaterLayer = -2;  // in front of all that sinks
constexpr double kNearWater = 592;

struct Mill {
  double x;
  bool left_lane = true;
  bool right_lane = true;
};

// The mills of each room, left to right. A side without a lumberjack drops its logs into the lake.
// Where two decks are closest, 80 apart, a log that comes off one has dropped below the other by
// the time it gets there, and bounces off its end into the lake.
const std::vector<Mill>& mills_of(int players) {
  static const std::vector<Mill> kRooms[] = {
      {{640}},
      {{420, true, false}, {860}},
      {{376}, {904}},
      {{288}, {640}, {992, true, false}},
      {{288}, {640}, {992}},
  };
  return kRooms[players - kMinPlayers];
}

void place_sky(Room& room) {
  for (const Vec2 at : {Vec2{-500, 70}, {560, 110}, {1500, 90}}) {
    room.create<CirclingCloud>(at, obj_nube1, spr_nube1);
  }
  for (const Vec2 at : {Vec2{330, 140}, {940, 80}, {1700, 120}}) {
    room.create<CirclingCloud>(at, obj_nube2, spr_nube2);
  }
  room.create<Prop>({kScreen.left, 0}, spr_copa_abeto, layer::kScenery);
  room.create<Prop>({kScreen.right, 0}, spr_copa_abeto, layer::kScenery).scale.x = -1;
}

Wall& place_box(Room& room, double left, double top, double right, double bottom) {
  return place_wall(room, {std::min(left, right), top, std::max(left, right), bottom});
}

void place_half_deck(Room& room, const Mill& mill, double side, bool lane) {
  const double end = mill.x + side * (lane ? kReach + kBehind : kStub);
  place_box(room, mill.x, kDeckTop, end, kDeckTop + kDeckDepth);
  auto& deck =
      room.create<Prop>({mill.x, kDeckTop}, lane ? spr_muelle : spr_muelle_corto, kDeckLayer);
  deck.scale.x = side;
}

void place_hopper(Room& room, double x) {
  place_box(room, x - kMast, kMastTop, x + kMast, kDeckTop - Ramp::kHeight);
  for (const double side : {-1.0, 1.0}) {
    const double throat = x + side * (kMast + kChute);
    const Vec2 lip{x + side * kHopperLip, kHopperTop};
    const Vec2 mouth{throat, kChuteTop};
    room.create<Wall>(Vec2{}, Shape::polygon({lip, mouth, mouth + Vec2{side * kBoard, 0},
                                              lip + Vec2{side * kBoard, kBoard}}));
    place_box(room, throat, kChuteTop, throat + side * kBoard, kChuteBottom);
    const Vec2 top{x + side * kTipperTop.x, kTipperTop.y};
    const Vec2 eave = top + Vec2{side * kTipperRun, kTipperRun};
    const Vec2 thickness{0, kTipperBoard};
    room.create<Wall>(Vec2{}, Shape::polygon({top, eave, eave + thickness, top + thickness}));
  }
  room.create<Prop>({x, 0}, spr_torre, kTowerLayer);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_lenador});
  room.physics().gravity = kGravity;
  place_sky(room);

  // The decks come first: the lumberjacks are joined to the oldest wall.
  std::vector<std::pair<double, double>> lanes;  // where each lumberjack stands, and its facing
  for (const Mill& mill : mills_of(players)) {
    place_half_deck(room, mill, -1, mill.left_lane);
    place_half_deck(room, mill, +1, mill.right_lane);
    if (mill.left_lane) lanes.emplace_back(mill.x - kReach, +1);
    if (mill.right_lane) lanes.emplace_back(mill.x + kReach, -1);
  }
  for (const Mill& mill : mills_of(players)) {
    room.create<Ramp>({mill.x, kDeckTop});
    place_hopper(room, mill.x);
  }
  room.create<Prop>({0, kNearWater}, spr_agua, kWaterLayer);

  for (const Slot slot : slots_in_play(players)) {
    const auto [x, facing] = lanes[seat_in_row(slot, players)];
    auto& lumberjack = room.create<Lumberjack>({x, kDeckTop - Lumberjack::kSoles}, slot);
    // Each faces its mill. Blue and purple are drawn facing left, the others facing right.
    const double drawn_facing = slot == Slot{2} || slot == Slot{6} ? -1 : 1;
    lumberjack.scale.x = facing * drawn_facing;
  }
}

}  // namespace kandoria::lenador
