#include "assets/19_ninja.h"
#include "effects/prop.h"
#include "games/19_ninja/board.h"
#include "games/19_ninja/contest.h"
#include "games/19_ninja/ninja.h"
#include "rooms/layouts.h"

namespace kandoria::ninja {
namespace {

constexpr Vec2 kMiddleOfMat{626, 490};  // for a ninja, so that it and its board are centred
constexpr Vec2 kSplinterGravity{0, 0.15};
constexpr double kRowWidth = 1020;
constexpr Vec2 kBoardOffset{55, 46};  // under the ninja's fist

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_ninja});
  room.physics().gravity = kSplinterGravity;
  room.create<Referee>({});
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kMiddleOfMat + Vec2{offset_in_row(slot, players, kRowWidth), 0};
    room.create<Ninja>(at, slot);
    room.create<Prop>(at + kBoardOffset, slot.sprite(kStandSprites), 0);
    room.create<Board>(at + kBoardOffset, slot);
  }
}

}  // namespace kandoria::ninja
