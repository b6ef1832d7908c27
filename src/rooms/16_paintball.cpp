#include <array>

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

// From the centre, for each player count.
constexpr std::array<PerSlot<Vec2>, kMaxPlayers - kMinPlayers + 1> kStarts{{
    {{{-470, 0}, {470, 0}}},
    {{{-340, 0}, {360, 240}, {360, -240}}},
    {{{-420, 240}, {420, 240}, {420, -240}, {-420, -240}}},
    {{{-300, 245}, {300, 245}, {300, -245}, {-300, -245}, {-470, 0}}},
    {{{-270, 245}, {270, 245}, {270, -245}, {-270, -245}, {-440, 0}, {440, 0}}},
}};

// Everybody turns clockwise, so the field is fairest if half a turn leaves it the same.
template <class T>
void place_pair(Room& room, Vec2 from_centre) {
  room.create<T>(kCentre + from_centre);
  room.create<T>(kCentre - from_centre);
}

void place_cover(Room& room) {
  for (const double side : {-1, 1}) {
    place_pair<Bush>(room, {345, side * 122});
    place_pair<Cone>(room, {400, side * 122});
    place_pair<Boulder>(room, {135, side * 118});
  }
  place_pair<Bush>(room, {0, 250});
  place_pair<Bush>(room, {245, 0});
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
    const Vec2 start = kCentre + kStarts.at(players - kMinPlayers)[slot];
    room.create<Shooter>(start, slot, direction(start, kCentre));
  }
}

}  // namespace kandoria::paintball
