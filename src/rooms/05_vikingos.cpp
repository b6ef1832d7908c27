#include "assets/05_vikingos.h"
#include "effects/solids.h"
#include "games/05_vikingos/lava.h"
#include "games/05_vikingos/platform.h"
#include "games/05_vikingos/rock.h"
#include "games/05_vikingos/viking.h"
#include "rooms/layouts.h"

namespace kandoria::vikingos {
namespace {

constexpr Vec2 kGravity{0, 0.39};
constexpr Vec2 kCentre = kScreen.centre();
constexpr double kCliffWidth = 24;
constexpr double kCeiling = -360;  // only a deflected axe gets so high
constexpr double kLakeBed = 716;

// From the middle of the screen. The two sides mirror each other.
constexpr double kInnerMarker = 94;
constexpr double kOuterMarker = 512;
// Slots 5 and 6 run between two others, and on the full track they would catch most of the axes.
constexpr double kMiddleTierMarker = 205;
constexpr double kRockLane = 32;

// Each platform's height, for 2 to 6 players. Those of one side pass over each other, so that each
// viking is at times behind every other and can throw at it.
constexpr std::array<PerSlot<double>, kMaxPlayers - kMinPlayers + 1> kHeights{{
    {{570, 570}},
    {{500, 600, 400}},
    {{610, 610, 360, 360}},
    {{625, 470, 330, 330, 470}},
    {{625, 625, 330, 330, 470, 470}},
}};

Track place_track(Room& room, bool on_left, double inner) {
  const auto marker = [&](TypeName type, double x) -> Marker& {
    return room.create<Marker>(kCentre + Vec2{x, 0}, type, Vec2{4, kScreen.height()});
  };
  if (on_left) return {marker("obj_sensor1j2", -kOuterMarker), marker("obj_sensor2j2", -inner)};
  return {marker("obj_sensor4j2", inner), marker("obj_sensor3j2", kOuterMarker)};
}

// Every axe ends: the cliffs turn it back, and the ceiling and the lake's bed swallow it.
void place_bounds(Room& room) {
  constexpr double kThick = 100;
  const Shape slab = Shape::box(kScreen.width(), kThick);
  room.create<ScoringSolid>({kCentre.x, kCeiling - kThick / 2}, slab);
  room.create<ScoringSolid>({kCentre.x, kLakeBed + kThick / 2}, slab);
  place_wall(room, {-kThick, kCeiling, kCliffWidth, kLakeBed});
  place_wall(room, {kScreen.right - kCliffWidth, kCeiling, kScreen.right + kThick, kLakeBed});
}

void place_rocks(Room& room) {
  constexpr Vec2 kSize{4 * kRockLane, 4};
  const Track track{room.create<Marker>({kCentre.x, 100}, "obj_sensor1asteroid", kSize),
                    room.create<Marker>({kCentre.x, 620}, "obj_sensor2asteroid", kSize)};
  room.create<Rock>(kCentre - Vec2{kRockLane, 0}, Rock::Start::kRising, track);
  room.create<Rock>(kCentre + Vec2{kRockLane, 0}, Rock::Start::kSinking, track);
}

void place_viking(Room& room, Slot slot, const Track& track, double height) {
  const Vec2 at{(track.low->position.x + track.high->position.x) / 2, height};
  room.create<Platform>(at, slot, track);
  room.create<Viking>(at - Vec2{0, Platform::kSize.y / 2 + Viking::kSoles}, slot);
}

void place_vikings(Room& room, int players) {
  const Track left = place_track(room, true, kInnerMarker);
  const Track right = place_track(room, false, kInnerMarker);
  for (const Slot slot : slots_in_play(players)) {
    const Track& of_its_side = slot.on_left() ? left : right;
    const Track track =
        slot.number <= 4 ? of_its_side : place_track(room, slot.on_left(), kMiddleTierMarker);
    place_viking(room, slot, track, kHeights.at(players - kMinPlayers)[slot]);
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds = {{&spr_fondo_vikingos}, {&spr_calor}};
  room.physics().gravity = kGravity;
  place_bounds(room);
  place_rocks(room);
  place_vikings(room, players);
  room.create<Lava>({0, kScreen.bottom + 14});
  room.create<Controller>({});
}

}  // namespace kandoria::vikingos
