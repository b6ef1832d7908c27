
#include "assets/16_paintball.h"
#include "effects/solids.h"
#include "games/16_paintball/barrels.h"
#include "games/16_paintball/obstacles.h"
#include "games/16_paintball/shooter.h"
#include "rooms/layouts.h"

namespace kandoria::paintball {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr Rect kField{30, 54, 1250, 666};

// From the centre, for each player count. Everybody's nearest rival is about as far away: of three,
// the one on the left stands about as near the pair on the right as they stand to each other; of
// five, the three on the left stand wide apart, so that the one between the others is not caught
// in their crossfire.
constexpr Seating<Vec2> kStarts{{
    {{{-470, 0}, {470, 0}}},
    {{{-120, 245}, {400, 245}, {400, -245}}},
    {{{-280, 245}, {280, 245}, {280, -245}, {-280, -245}}},
    {{{-140, 240}, {300, 245}, {300, -245}, {-140, -240}, {-480, 0}}},
    {{{-320, 245}, {320, 245}, {320, -245}, {-320, -245}, {-470, 0}, {470, 0}}},
}};

// Everybody turns clockwise, so the field is fairest if half a turn leaves it the same.
template <class T>
void place_pair(Room& room, Vec2 from_centre) {
  room.create<T>(kCentre + from_centre);
  room.create<T>(kCentre - from_centre);
}

// A wedge of bushes and boulders shields each end from the middle, and a hedge from the corners.
void place_cover(Room& room) {
  for (const double side : {-1, 1}) {
    place_pair<Bush>(room, {365, side * 122});
    place_pair<Cone>(room, {418, side * 122});
    place_pair<Bush>(room, {168, side * 102});
    place_pair<Boulder>(room, {212, side * 55});
  }
  place_pair<Bush>(room, {0, 250});
  place_pair<Bush>(room, {252, 0});
  place_pair<FlatStone>(room, {585, -150});
  place_pair<FlatStone>(room, {-54, 274});
}

// The two in the middle set each other off. There is always a way round the poison.
void place_barrels(Room& room) {
  place_pair<RedBarrel>(room, {28, 0});
  place_pair<RedBarrel>(room, {582, 160});
  place_pair<BlueBarrel>(room, {0, 188});
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_paintball});
  place_walls_around(room, kField);
  place_cover(room);
  place_barrels(room);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 start = kCentre + kStarts.at(slot, players);
    room.create<Shooter>(start, slot, direction(start, kCentre));
  }
}

}  // namespace kandoria::paintball
