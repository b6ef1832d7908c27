#include "assets/01_botes.h"
#include "effects/solids.h"
#include "games/01_botes/boat.h"
#include "games/01_botes/controller.h"
#include "rooms/layouts.h"

namespace kandoria::botes {
namespace {

constexpr Vec2 kCentre = kScreen.centre();
constexpr double kIsletRadius = 60;
constexpr double kRockRadius = 30;
constexpr std::array<Vec2, 2> kRocks{{{410, 360}, {870, 360}}};
constexpr Vec2 kStartRadii{440, 270};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_laguna});
  room.create<Wall>(kCentre, Shape::circle(kIsletRadius)).sprite = &spr_islote;
  for (const Vec2 rock : kRocks) {
    room.create<Wall>(rock, Shape::circle(kRockRadius)).sprite = &spr_escollo;
  }
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 start = kCentre + scaled(polar(1, seat_around_circle(slot, players)), kStartRadii);
    room.create<Boat>(start, slot, direction(start, kCentre));
  }
  room.create<Controller>({});
}

}  // namespace kandoria::botes
