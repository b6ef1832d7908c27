#include <algorithm>
#include <array>
#include <optional>

#include "assets/22_vaqueros.h"
#include "effects/solids.h"
#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "games/22_vaqueros/obstacle_spawner.h"
#include "games/22_vaqueros/turn_marker.h"
#include "rooms/layouts.h"

namespace kandoria::vaqueros {
namespace {

// The hay keeps what flies into it. The boardwalk's edge and the bank under the railway slant down
// from the corners towards the middle of the street, where the boardwalk ends and the road crosses
// the railway, so a missed shot along the street never comes back down its own line: it glances
// across to the other half of the street, or leaves it at the crossing. A shot that came straight
// back would find its own shooter, who stands in his line of fire, far more often than the cowboys
// across the street, who walk in and out of it.
constexpr Rect kStreet{44, 84, 1236, 663};
constexpr double kWallThickness = 120;
constexpr double kMiddle = 616;  // the lanes lie alike about it
// Where the slants start, at the western end, and how far past the screen they reach at the
// middle. Steep enough that a shot glances clear of its shooter's half of the street.
constexpr double kSlantStart = 200;
constexpr double kBoardwalkEdge = 125;
constexpr double kBoardwalkPeak = -40;
constexpr double kBankEdge = 625;
constexpr double kBankFoot = 760;
// The hay stands out in front of the side buttons, which would throw a shot straight back.
constexpr double kWestHay = 108;
constexpr double kEastHay = 1172;

// The road crosses the railway in the middle of the street, where the bank is lowest. In the rooms
// with a lone cowboy at the bottom, a shot from the top that flies past one half of his stretch
// leaves the street down the road: glancing off the bank there, it crossed his path a second time,
// and he lost far more than his share. With four players that is the half below the cowboy at the
// top; with five, the eastern half only, since with the road open behind all of his stretch the
// lone cowboy won far more than his share.
struct Span {
  double west;
  double east;
};
constexpr double kMiddleWest = 476;  // the lone bottom cowboy's stretch
constexpr double kMiddleEast = 756;
constexpr double kRoadBeyond = 36;  // past the ends of his stretch
constexpr std::optional<Span> open_road(int players) {
  if (players == 4) return Span{kMiddleWest - kRoadBeyond, kMiddle};
  if (players == 5) return Span{kMiddle, kMiddleEast + kRoadBeyond};
  return std::nullopt;
}
constexpr double kRoadDepth = 40;

// Stone troughs in the street's corners, off which the shots split along the diagonals glance.
// Those at the bottom stand clear of the top cowboys' lines of fire.
constexpr std::array<Vec2, 4> kTroughs{{{190, 118}, {1042, 118}, {163, 628}, {1069, 628}}};
constexpr Vec2 kTroughSize{70, 44};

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
// In the rooms for five and six, shorter ones: from the full lanes, with three or four cowboys
// across the street from them, the upright cowboys won more than their share. With six, shorter
// still, both setting out from the middle.
constexpr Stand kShortLeftSide{{{166, 286}, {166, 472}}, {166, 440}};
constexpr Stand kShortRightSide{{{1066, 286}, {1066, 472}}, {1066, 318}};
constexpr Stand kShortestLeftSide{{{166, 326}, {166, 432}}, {166, 379}};
constexpr Stand kShortestRightSide{{{1066, 326}, {1066, 432}}, {1066, 379}};

// The lanes along the top and the bottom stop well short of the upright lanes' lines of fire, and
// theirs well short of the upright cowboys, with room to spare for an aim that is a little off.
// They keep a cowboy clear of the tallest obstacle at the edge of the obstacles' ground, with a
// little to spare for a cactus that a bullet shoves. At the top that is as high as the reload ring
// over his hat can go and stay on the screen. At the bottom his feet reach the screen's edge, so
// that no cactus rooted in the obstacles' ground reaches the point where his shot is made either.
constexpr double kTop = 91;
constexpr double kBottom = 664;
// With six the two at the bottom stand higher, as the cowboys at the top stand: lower, they won
// far more than their share against them. A cactus at the very edge of the obstacles' ground can
// reach the point where their shot is made.
constexpr double kBottomOfSix = 644;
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

// A lone cowboy at the bottom walks the middle of the street, between the halves at the top
// (kMiddleWest to kMiddleEast). On a full lane the slants would send his missed shots back into his
// own path.

// A lone cowboy at the top keeps to the western half, clear of the menu button too.
constexpr Seating<Stand> kStands{{
    {{kLeftSide, kRightSide}},
    {{kLeftSide, kRightSide, across(kTop, kNear, kWestOfMenu, 416)}},
    {{kLeftSide, kRightSide, across(kTop, kNear, kWestOfMenu, 416),
      across(kBottom, kMiddleWest, kMiddleEast, 516)}},
    {{kShortLeftSide, kShortRightSide, across(kTop, kEastOfMenu, kFar, 816),
      across(kBottom, kMiddleWest, kMiddleEast, 516), across(kTop, kNear, kWestOfMenu, 416)}},
    {{kShortestLeftSide, kShortestRightSide, across(kTop, kEastOfMenu, kFar, 816),
      across(kBottomOfSix, kNear, kParting, 416), across(kTop, kNear, kWestOfMenu, 416),
      across(kBottomOfSix, kParted, kFar, 816)}},
}};

// The boardwalk above and the bank below, each of two halves alike about the middle.
void place_slants(Room& room) {
  for (const double side : {-1.0, 1.0}) {
    const auto at = [side](double west_x, double y) {
      return Vec2{kMiddle + side * (kMiddle - west_x), y};
    };
    const double outer = kStreet.left - kWallThickness;
    const double above = kBoardwalkPeak - kWallThickness;
    const double below = kBankFoot + kWallThickness;
    room.create<Wall>(
        Vec2{},
        Shape::polygon({at(outer, kBoardwalkEdge), at(kSlantStart, kBoardwalkEdge),
                        at(kMiddle, kBoardwalkPeak), at(kMiddle, above), at(outer, above)}));
    room.create<Wall>(
        Vec2{}, Shape::polygon({at(outer, kBankEdge), at(kSlantStart, kBankEdge),
                                at(kMiddle, kBankFoot), at(kMiddle, below), at(outer, below)}));
  }
}

// The top of the bank at a point of the street.
double bank_top(double x) {
  const double west_x = std::min(x, 2 * kMiddle - x);
  if (west_x <= kSlantStart) return kBankEdge;
  return kBankEdge + (west_x - kSlantStart) * (kBankFoot - kBankEdge) / (kMiddle - kSlantStart);
}

// Lies along the bank's top, just in front of it, on one half of the street or the other.
void place_open_road(Room& room, Span road) {
  const std::array<Span, 2> halves{
      {{road.west, std::min(road.east, kMiddle)}, {std::max(road.west, kMiddle), road.east}}};
  for (const auto [west, east] : halves) {
    if (east <= west) continue;
    const Vec2 top_west{west, bank_top(west) - 1};
    const Vec2 top_east{east, bank_top(east) - 1};
    room.create<BulletStop>(Vec2{},
                            Shape::polygon({top_west, top_east, top_east + Vec2{0, kRoadDepth},
                                            top_west + Vec2{0, kRoadDepth}}));
  }
}

void place_walls(Room& room, int players) {
  const std::array<Rect, 4> frame = frame_around(kStreet, kWallThickness);
  const Rect& west = frame[2];
  const Rect& east = frame[3];
  for (const Rect& hay : {Rect{west.left, west.top, kWestHay, west.bottom},
                          Rect{kEastHay, east.top, east.right, east.bottom}}) {
    room.create<BulletStop>(hay.centre(), hay.size());
  }
  if (const auto road = open_road(players)) place_open_road(room, *road);
  place_slants(room);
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
  place_walls(room, players);
  for (const Slot slot : slots_in_play(players)) {
    const Stand& stand = kStands.at(slot, players);
    place_turn_markers(room, stand.lane);
    room.create<Cowboy>(stand.start, slot);
  }
  room.create<ObstacleSpawner>(kScreen.centre());
}

}  // namespace kandoria::vaqueros
