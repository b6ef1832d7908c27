#include "assets/01_botes.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/01_botes/boat.h"
#include "games/01_botes/controller.h"
#include "rooms/layouts.h"

namespace kandoria::botes {
namespace {

constexpr Vec2 kCentre = kScreen.centre();

// Each boat starts by its own button.
constexpr PerSlot<Vec2> kMoorings{
    {{205, 655}, {1075, 655}, {1075, 65}, {205, 65}, {190, 360}, {1090, 360}}};

// An island and two sandbars part the lagoon into four channels, so that the way to a man is seldom
// straight. Every channel has room for a boat to turn.
void place_land(Room& room) {
  constexpr double kIslandWidth = 92;
  constexpr double kSandbarWidth = 56;
  room.create<Prop>(kCentre, spr_islas, layer::kDecals - 1);  // wakes and streaks pass under it
  room.create<Wall>(kCentre, Shape::line({{0, -92}, {0, 92}}, kIslandWidth));
  for (const double side : {-1, 1}) {
    const Shape sandbar =
        Shape::line({{side * 256, -124}, {side * 282, -44}, {side * 282, 44}, {side * 256, 124}},
                    kSandbarWidth);
    room.create<Wall>(kCentre, sandbar);
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_laguna});
  place_land(room);
  for (const Slot slot : slots_in_play(players)) {
    room.create<Boat>(kMoorings[slot], slot, direction(kMoorings[slot], kCentre));
  }
  room.create<Controller>({});
}

}  // namespace kandoria::botes
