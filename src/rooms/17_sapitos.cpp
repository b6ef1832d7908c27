#include "assets/17_sapitos.h"

#include "games/17_sapitos/controller.h"
#include "games/17_sapitos/frog.h"
#include "rooms/layouts.h"

namespace kandoria::sapitos {
namespace {

// Insects fly level, at any height from 10 to 710, so a frog competes with those at about its own
// height, and has first pick of what comes from its own side. Together the frogs reach every
// height: a tongue and half an insect span 212 up and down. Two frogs therefore sit at different
// heights, on opposite sides. A frog between the two rows shares with both, so it sits furthest
// out; and a little low, since the way its aim turns favours the flies above it. Two that face
// three sit closer together, to share more.
constexpr Seating<Vec2> kPerches{{
    {{{420, 515}, {860, 205}}},
    {{{390, 505}, {890, 505}, {640, 220}}},
    {{{420, 520}, {860, 520}, {860, 200}, {420, 200}}},
    {{{460, 540}, {900, 505}, {900, 240}, {390, 185}, {290, 390}}},
    {{{460, 550}, {820, 550}, {885, 200}, {400, 197}, {295, 410}, {988, 410}}},
}};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_sapitos});
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 perch = kPerches.at(slot, players);
    room.backgrounds.push_back({&spr_nenufar, perch});
    room.create<Frog>(perch, slot);
  }
  room.create<Controller>({});
}

}  // namespace kandoria::sapitos
