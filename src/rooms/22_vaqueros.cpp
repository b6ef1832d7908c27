#include <array>

#include "assets/22_vaqueros.h"
#include "effects/solids.h"
#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "games/22_vaqueros/obstacle_spawner.h"
#include "games/22_vaqueros/turn_marker.h"
#include "rooms/layouts.h"

namespace kandoria::vaqueros {
namespace {

// Between the hay, which keeps what flies into it, and the boardwalk and the railway's near rail,
// which throw it back. A shot that came straight back off the hay would find its own shooter, who
// stands in his line of fire, far more often than the cowboys across the street, who walk in and
// out of it. Off the boardwalk and the rail, it comes back across both lanes at the top or the
// bottom, and the split shots that glance off them carry from one half of the street to the other.
constexpr Rect kStreet{44, 84, 1236, 663};
constexpr double kWallThickness = 120;

// Stone troughs in the street's corners, off which the shots split along the diagonals glance.
constexpr std::array<Vec2, 4> kTroughs{{{190, 118}, {1042, 118}, {190, 640}, {1042, 640}}};
constexpr Vec2 kTroughSize{80, 44};

// Where a cowboy turns: `from` is the top or the left end.
struct Lane {
  Vec2 from;
  Vec2 to;
};

struct Stand {
  Lane lane;
  Vec2 start;
};

// The upright lanes face each other across the obstacles' ground.
constexpr double kUpper = 196;
constexpr double kLower = 562;
constexpr Stand kLeftSide{{{166, kUpper}, {166, kLower}}, {166, 480}};
constexpr Stand kRightSide{{{1066, kUpper}, {1066, kLower}}, {1066, 278}};
// In the room for six, shorter ones: from the full lanes, with four cowboys across the street from
// them, the upright cowboys won more than their share.
constexpr Stand kShortLeftSide{{{166, 246}, {166, 512}}, {166, 480}};
constexpr Stand kShortRightSide{{{1066, 246}, {1066, 512}}, {1066, 278}};

// The lanes along the top and the bottom stop well short of the upright lanes' lines of fire, and
// theirs well short of the upright cowboys, with room to spare for an aim that is a little off.
// They keep a cowboy clear of the tallest obstacle at the edge of the obstacles' ground, with a
// little to spare for a cactus that a bullet shoves. At the top that is as high as the reload ring
// over his hat can go and stay on the screen; the boardwalk and the rail stand as far inside the
// lanes at the top and the bottom.
constexpr double kTop = 91;
constexpr double kBottom = 656;
constexpr double kNear = 258;
constexpr double kFar = 974;
// Two cowboys on one side keep to a half each. Where they overlapped, a shot could hit only one of
// them, and always the same one. At the top the halves part around the menu button, which the ring
// over a cowboy's hat must not pass under, and lie alike about the middle of the street.
constexpr double kParting = 586;
constexpr double kParted = 646;
constexpr double kWestOfMenu = 532;
constexpr double kEastOfMenu = 700;

constexpr Stand across(double y, double from, double to, double start) {
  return {{{from, y}, {to, y}}, {start, y}};
}

// A lone cowboy at the top keeps to the western half, clear of the menu button too.
constexpr Seating<Stand> kStands{{
    {{kLeftSide, kRightSide}},
    {{kLeftSide, kRightSide, across(kTop, kNear, kWestOfMenu, 416)}},
    {{kLeftSide, kRightSide, across(kTop, kNear, kWestOfMenu, 416),
      across(kBottom, kNear, kFar, 816)}},
    {{kLeftSide, kRightSide, across(kTop, kEastOfMenu, kFar, 816),
      across(kBottom, kNear, kFar, 616), across(kTop, kNear, kWestOfMenu, 416)}},
    {{kShortLeftSide, kShortRightSide, across(kTop, kEastOfMenu, kFar, 816),
      across(kBottom, kNear, kParting, 416), across(kTop, kNear, kWestOfMenu, 416),
      across(kBottom, kParted, kFar, 816)}},
}};

void place_walls(Room& room) {
  const auto [boardwalk, rail, west_hay, east_hay] = frame_around(kStreet, kWallThickness);
  for (const Rect& hay : {west_hay, east_hay}) room.create<BulletStop>(hay.centre(), hay.size());
  place_wall(room, boardwalk);
  place_wall(room, rail);
  for (const Vec2 trough : kTroughs) place_wall(room, Rect::around(trough, kTroughSize));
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
  for (const Slot slot : slots_in_play(players)) {
    const Stand& stand = kStands.at(slot, players);
    place_turn_markers(room, stand.lane);
    room.create<Cowboy>(stand.start, slot);
  }
  room.create<ObstacleSpawner>(kScreen.centre());
}

}  // namespace kandoria::vaqueros
