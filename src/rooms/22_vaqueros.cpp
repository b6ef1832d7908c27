#include "assets/22_vaqueros.h"
#include "effects/solids.h"
#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "games/22_vaqueros/obstacle_spawner.h"
#include "games/22_vaqueros/turn_marker.h"
#include "rooms/layouts.h"

namespace kandoria::vaqueros {
namespace {

constexpr Rect kStreet{44, 84, 1236, 686};  // between the hay, the boardwalk and the rail
constexpr double kWallThickness = 120;

// Where a cowboy turns: `from` is the top or the left end.
struct Lane {
  Vec2 from;
  Vec2 to;
};

// The lanes surround the obstacles' ground and stop short of the corners, because a shot along a
// neighbour's lane can hardly miss. Those at the top hold their guns out ahead, and turn soonest.
// The seats' balance hangs on these ends to within a stride or two.
constexpr Lane kLeftLane{{166, 196}, {166, 562}};
constexpr Lane kRightLane{{1066, 196}, {1066, 562}};
constexpr Lane kTopLane{{252, 126}, {980, 126}};
constexpr Lane kBottomLane{{200, 632}, {1046, 632}};

constexpr PerSlot<Vec2> kStarts{{
    {kLeftLane.from.x, 480},
    {kRightLane.from.x, 278},
    {900, kTopLane.from.y},
    {480, kBottomLane.from.y},
    {480, kTopLane.from.y},
    {900, kBottomLane.from.y},
}};

// What comes back off the boardwalk or the rail can hit a cowboy on the shooter's own side.
void place_walls(Room& room) {
  const Rect outer = kStreet.grown(kWallThickness);
  place_wall(room, {outer.left, outer.top, outer.right, kStreet.top});
  place_wall(room, {outer.left, kStreet.bottom, outer.right, outer.bottom});
  for (const double x : {outer.left + kWallThickness / 2, outer.right - kWallThickness / 2}) {
    room.create<BulletStop>({x, kStreet.centre().y}, Vec2{kWallThickness, kStreet.height()});
  }
}

void place_turn_markers(Room& room, const Lane& lane) {
  const bool upright = lane.from.x == lane.to.x;
  const Vec2 reach = upright ? Vec2{0, Cowboy::kSize.y / 2} : Vec2{Cowboy::kSize.x / 2, 0};
  room.create<TurnMarker>(lane.from - reach, upright ? kTopEnd : kLeftEnd);
  room.create<TurnMarker>(lane.to + reach, upright ? kBottomEnd : kRightEnd);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_vaqueros});
  place_walls(room);
  for (const Lane& lane : {kLeftLane, kRightLane, kTopLane, kBottomLane}) {
    place_turn_markers(room, lane);
  }
  for (const Slot slot : slots_in_play(players)) room.create<Cowboy>(kStarts[slot], slot);
  room.create<ObstacleSpawner>(kScreen.centre());
}

}  // namespace kandoria::vaqueros
