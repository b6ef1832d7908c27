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

// The four lanes are the sides of this rectangle, which is centred on the obstacles' ground.
constexpr Rect kLanes{166, 126, 1066, 632};

// How far short of the corners a cowboy turns. A shot along a neighbour's lane can hardly miss, so
// nobody gets quite that far. Those at the top hold their guns out ahead, and turn sooner.
constexpr double kSideInset = 70;
constexpr double kTopInset = 80;
constexpr double kBottomInset = 36;

constexpr PerSlot<Vec2> kStarts{{
    {kLanes.left, 480},
    {kLanes.right, 278},
    {900, kLanes.top},
    {480, kLanes.bottom},
    {480, kLanes.top},
    {900, kLanes.bottom},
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

void place_turn_markers(Room& room) {
  constexpr Vec2 kReach = Cowboy::kSize / 2;
  for (const double x : {kLanes.left, kLanes.right}) {
    room.create<TurnMarker>({x, kLanes.top + kSideInset - kReach.y}, kTopEnd);
    room.create<TurnMarker>({x, kLanes.bottom - kSideInset + kReach.y}, kBottomEnd);
  }
  for (const auto& [y, inset] : {std::pair{kLanes.top, kTopInset}, {kLanes.bottom, kBottomInset}}) {
    room.create<TurnMarker>({kLanes.left + inset - kReach.x, y}, kLeftEnd);
    room.create<TurnMarker>({kLanes.right - inset + kReach.x, y}, kRightEnd);
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_vaqueros});
  place_walls(room);
  place_turn_markers(room);
  for (const Slot slot : slots_in_play(players)) room.create<Cowboy>(kStarts[slot], slot);
  room.create<ObstacleSpawner>(kScreen.centre());
}

}  // namespace kandoria::vaqueros
