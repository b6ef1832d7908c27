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

constexpr double kRockLane = 32;
// The rocks turn above the vikings' heads, where the tracks cross the middle.
constexpr double kRocksLowest = 400;
constexpr double kMarkerWidth = 4;

// Where a viking rides: its platform's height, and the ends of its track as distances from the
// middle of the screen towards the viking's own side (below zero, past the middle).
struct Seat {
  double inner;
  double outer;
  double head_start;  // from the middle of the track, in its first direction
};

// All ride at one height: a viking above another drops its weakest throws on it as they pass.
constexpr double kDeck = 570;

// Vikings of one side reach each other more easily than those across the middle, past the rocks.
// Two riders of a track start half a round trip apart and three a third of one, so that each meets
// the others alike; the side with fewer vikings rides further across, into the other side's throws.
constexpr Seat kFull{94, 512, 130};
constexpr Seat kFullSecondThird{94, 512, 7};
constexpr Seat kFullLastThird{94, 512, -117};
constexpr Seating<Seat> kSeats{{
    {{kFull, kFull}},
    {{{-200, 512, 130}, {-50, 512, 130}, {-50, 512, 130}}},
    {{kFull, kFull, kFull, kFull}},
    {{{-50, 512, 130}, {-200, 512, 0}, {-200, 512, 0}, {-50, 512, 7}, {-50, 512, -117}}},
    {{kFull, kFull, kFullSecondThird, kFullSecondThird, kFullLastThird, kFullLastThird}},
}};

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
                    room.create<Marker>({kCentre.x, kRocksLowest}, "obj_sensor2asteroid", kSize)};
  room.create<Rock>(kCentre - Vec2{kRockLane, 0}, Rock::Start::kRising, track);
  room.create<Rock>(kCentre + Vec2{kRockLane, 0}, Rock::Start::kSinking, track);
}

void place_viking(Room& room, Slot slot, const Seat& seat) {
  const auto at_distance = [&](double d) { return kCentre.x - slot.inward() * d; };
  const auto marker = [&](TypeName type, double d) -> Marker& {
    return room.create<Marker>({at_distance(d), kDeck}, type,
                               Vec2{kMarkerWidth, Platform::kSize.y});
  };
  const Track track =
      slot.on_left()
          ? Track{marker("obj_sensor1j2", seat.outer), marker("obj_sensor2j2", seat.inner)}
          : Track{marker("obj_sensor4j2", seat.inner), marker("obj_sensor3j2", seat.outer)};
  const double middle = (track.low->position.x + track.high->position.x) / 2;
  const Vec2 at{middle + seat.head_start * Platform::first_direction(slot), kDeck};
  room.create<Platform>(at, slot, track);
  room.create<Viking>(at - Vec2{0, Platform::kSize.y / 2 + Viking::kSoles}, slot);
}

void place_vikings(Room& room, int players) {
  for (const Slot slot : slots_in_play(players)) place_viking(room, slot, kSeats.at(slot, players));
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
