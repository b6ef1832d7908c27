#include <array>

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

// The ends of the track of one side, as distances from the middle of the screen towards that side
// (below zero, past the middle).
struct Run {
  double inner;
  double outer;
};

// Each side has one track for all its riders, and every platform has the same round trip on it, so
// its riders never drift together: they keep the distances they start at and only pass each other.
struct Arena {
  Run left;
  Run right;
  PerSlot<double> head_starts;  // from the middle of the track, in the platform's first direction
};

// All ride at one height: a viking above another drops its weakest throws on it as they pass.
constexpr double kDeck = 570;

// Vikings of one side reach each other more easily than those across the middle, past the rocks.
// Two riders of a track start mirrored about its middle and three a third of a round trip apart, so
// that each meets the others alike. Head starts are whole frames' runs at full speed, so that every
// platform meets the markers at the same point of its stride, and short of the track's end, so that
// it is at full speed when it first turns: both keep its round trip that of the others.
constexpr Run kOwnSide{95, 510};
// The lone viking of three rides across the middle, into the others' throws; so do they, into its.
// The two tracks overlap there, and are as long as each other, so that the sides keep their timing
// too. The lone viking rides in step with the rider of slot 3, about 310 units apart, so that
// neither gains on the other; the rider of slot 2 rides against both and passes each of them at
// full speed where the tracks overlap, away from every turn: passing one that turns, it rode hidden
// behind it.
constexpr Run kAcross{-200, 510};
// Of five, the three riders of one track are spread over a longer run than the two across, which
// reaches past the middle; it comes round at its own pace, so that neither side keeps the other at
// one distance.
constexpr Run kThreeRun{-60, 510};
// Of six, each side carries three, and the right side is the mirror image of the left: both tracks
// are as long as each other, with a round trip of 192 frames, and the riders of each are a third of
// it (64 frames) apart, so that every rider meets its partners and the riders across as the others
// of its side do, a third of a round trip later. As the first throws of the match fall, the rider
// nearest each cliff comes in onto the one in the middle of its track; on both sides it is one that
// lets go of its axe behind it (slots 1 and 2). The tracks lie 20 units right of the middle of the
// screen, under rocks that stay in the middle: centred, the rider of slot 6, which lets go of its
// axe in front of it, won about a quarter more than its share. The two inner riders turn 120 apart
// there: nearer, an axe that slot 3 or 6 lets go in front of it as they turn struck the rider
// across within three frames.
constexpr Run kSixLeft{10, 500};
constexpr Run kSixRight{50, 540};
constexpr std::array<Arena, kMaxPlayers - kMinPlayers + 1> kArenas{{
    {kOwnSide, kOwnSide, {{130, 130}}},
    {kAcross, kAcross, {{-10, 100, 20}}},
    {kOwnSide, kOwnSide, {{130, 130, 130, 130}}},
    {kThreeRun, kOwnSide, {{115, -110, -110, -15, -150}}},
    {kSixLeft, kSixRight, {{-160, -160, 0, 0, 160, 160}}},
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

Track place_track(Room& room, bool on_left, const Run& run) {
  const auto marker = [&](TypeName type, double d) -> Marker& {
    return room.create<Marker>({kCentre.x + (on_left ? -d : d), kDeck}, type,
                               Vec2{kMarkerWidth, Platform::kSize.y});
  };
  if (on_left) return {marker("obj_sensor1j2", run.outer), marker("obj_sensor2j2", run.inner)};
  return {marker("obj_sensor4j2", run.inner), marker("obj_sensor3j2", run.outer)};
}

void place_viking(Room& room, Slot slot, const Track& track, double head_start) {
  const double middle = (track.low->position.x + track.high->position.x) / 2;
  const Vec2 at{middle + head_start * Platform::first_direction(slot), kDeck};
  room.create<Platform>(at, slot, track);
  room.create<Viking>(at - Vec2{0, Platform::kSize.y / 2 + Viking::kSoles}, slot);
}

void place_vikings(Room& room, int players) {
  const Arena& arena = kArenas.at(players - kMinPlayers);
  const Track left = place_track(room, true, arena.left);
  const Track right = place_track(room, false, arena.right);
  for (const Slot slot : slots_in_play(players)) {
    place_viking(room, slot, slot.on_left() ? left : right, arena.head_starts[slot]);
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
