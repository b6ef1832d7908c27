#include <array>

#include "assets/06_tanques.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/06_tanques/arena.h"
#include "games/06_tanques/tank.h"
#include "rooms/layouts.h"

namespace kandoria::tanques {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr Rect kArena{36, 56, 1244, 664};

// From the centre, for each player count.
constexpr std::array<PerSlot<Vec2>, kMaxPlayers - kMinPlayers + 1> kStarts{{
    {{{-455, 0}, {455, 0}}},
    {{{-330, 0}, {325, 245}, {325, -245}}},
    {{{-455, 245}, {455, 245}, {455, -245}, {-455, -245}}},
    {{{-190, 240}, {325, 245}, {325, -245}, {-190, -240}, {-475, 0}}},
    {{{-190, 240}, {190, 240}, {190, -240}, {-190, -240}, {-475, 0}, {475, 0}}},
}};

// The two halves mirror each other, as the turns of the tanks that start in them do.
template <class T>
void place_pair(Room& room, Vec2 from_centre) {
  room.create<T>(kCentre + from_centre);
  room.create<T>(kCentre + scaled(from_centre, {-1, 1}));
}

// Something stands between every two neighbours, so that nobody is shot where they start.
void place_cover(Room& room) {
  for (const double side : {-1, 1}) {
    room.create<Bonfire>(kCentre + Vec2{0, side * 212});
    room.create<Bush>(kCentre + Vec2{0, side * 274});
  }
  place_pair<IceHole>(room, {205, 0});
  place_pair<Rock>(room, {325, -122});
  place_pair<Bush>(room, {378, -158});
  place_pair<Block>(room, {325, 122});
  place_pair<Bush>(room, {384, 160});
}

// The four in the middle stand rim to rim, and go off as a chain.
void place_barrels(Room& room) {
  for (const double link : {-3, -1, 1, 3}) {
    room.create<Barrel>(kCentre + Vec2{0, link * Barrel::kRadius});
  }
  place_pair<Barrel>(room, {578, 160});
  place_pair<Barrel>(room, {578, -160});
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_tanques});
  place_walls_around(room, kArena);
  place_cover(room);
  if (players == 4) place_pair<Rock>(room, {462, 0});  // between the corners of each end
  place_barrels(room);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 start = kCentre + kStarts.at(players - kMinPlayers)[slot];
    room.create<Prop>(start, spr_salida_tanque, layer::kScenery).tint = slot.colour();
    // Each tank starts as the mirror image of the one across from it.
    room.create<Tank>(start, slot, slot == Slot{5} ? 180_deg : 0_deg);
  }
}

}  // namespace kandoria::tanques
