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
constexpr int kFirstMiddleSlot = 5;
constexpr double kRockLane = 32;

constexpr double kMarkerWidth = 4;
// Nobody starts right below another, where a first idle tap would drop an axe.
constexpr double kHeadStart = 130;

// Each platform's height, for 2 to 6 players. Those of one side pass over each other, so that each
// viking is at times behind every other and can throw at it.
constexpr Seating<double> kHeights{{
    {{570, 570}},
    {{500, 600, 400}},
    {{600, 600, 380, 380}},
    {{615, 560, 365, 345, 480}},
    {{615, 615, 345, 345, 480, 480}},
}};

Track place_track(Room& room, bool on_left) {
  const auto marker = [&](TypeName type, double x) -> Marker& {
    return room.create<Marker>(kCentre + Vec2{x, 0}, type, Vec2{kMarkerWidth, kScreen.height()});
  };
  if (on_left) {
    return {marker("obj_sensor1j2", -kOuterMarker), marker("obj_sensor2j2", -kInnerMarker)};
  }
  return {marker("obj_sensor4j2", kInnerMarker), marker("obj_sensor3j2", kOuterMarker)};
}

// Its inner marker is too low for the platforms above and below to touch.
Track place_middle_track(Room& room, Slot slot, const Track& full, double height) {
  Marker& inner = room.create<Marker>({kCentre.x - slot.inward() * kMiddleTierMarker, height},
                                      slot.on_left() ? "obj_sensor2j2" : "obj_sensor3j2",
                                      Vec2{kMarkerWidth, Platform::kSize.y});
  return slot.on_left() ? Track{full.low, inner} : Track{inner, full.high};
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
  constexpr Vec2 kSize{4 * kRockLane, kMarkerWidth};
  const Track track{room.create<Marker>({kCentre.x, 100}, "obj_sensor1asteroid", kSize),
                    room.create<Marker>({kCentre.x, 620}, "obj_sensor2asteroid", kSize)};
  room.create<Rock>(kCentre - Vec2{kRockLane, 0}, Rock::Start::kRising, track);
  room.create<Rock>(kCentre + Vec2{kRockLane, 0}, Rock::Start::kSinking, track);
}

void place_viking(Room& room, Slot slot, const Track& track, double height, double head_start) {
  const double middle = (track.low->position.x + track.high->position.x) / 2;
  const Vec2 at{middle + head_start * Platform::first_direction(slot), height};
  room.create<Platform>(at, slot, track);
  room.create<Viking>(at - Vec2{0, Platform::kSize.y / 2 + Viking::kSoles}, slot);
}

void place_vikings(Room& room, int players) {
  const Track left = place_track(room, true);
  const Track right = place_track(room, false);
  for (const Slot slot : slots_in_play(players)) {
    const Track& full = slot.on_left() ? left : right;
    const double height = kHeights.at(slot, players);
    if (slot.number < kFirstMiddleSlot) {
      place_viking(room, slot, full, height, kHeadStart);
    } else {
      place_viking(room, slot, place_middle_track(room, slot, full, height), height, 0);
    }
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
