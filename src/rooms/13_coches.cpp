#include <span>
#include <vector>

#include "assets/13_coches.h"
#include "effects/solids.h"
#include "games/13_coches/car.h"
#include "games/13_coches/track.h"
#include "rooms/layouts.h"

namespace kandoria::coches {
namespace {

// A parabola from one point to another, drawn towards a third.
struct Bend {
  Vec2 from;
  Vec2 towards;
  Vec2 to;
};

// The road dips below the menu button, gently enough to be taken without a right turn.
constexpr std::array<Bend, 8> kOuterBarrier{{
    {{985, 708}, {1170, 708}, {1170, 534}},
    {{1170, 186}, {1170, 12}, {1015, 12}},
    {{1015, 12}, {860, 12}, {790, 45}},
    {{790, 45}, {720, 78}, {640, 78}},
    {{640, 78}, {560, 78}, {490, 45}},
    {{490, 45}, {420, 12}, {265, 12}},
    {{265, 12}, {110, 12}, {110, 186}},
    {{110, 534}, {110, 708}, {295, 708}},
}};

// The infield reaches so far that a car cannot round it without entering all three lap zones.
constexpr std::array<Bend, 8> kInnerBarrier{{
    {{860, 428}, {980, 428}, {980, 302}},
    {{980, 302}, {980, 176}, {870, 176}},
    {{870, 176}, {790, 176}, {730, 215}},
    {{730, 215}, {660, 260}, {560, 246}},
    {{560, 246}, {296, 209}, {296, 380}},
    {{296, 380}, {296, 520}, {400, 520}},
    {{400, 520}, {460, 520}, {505, 474}},
    {{505, 474}, {550, 428}, {620, 428}},
}};
constexpr double kBarrierThickness = 20;

constexpr Vec2 kStartLine{760, 568};
constexpr Vec2 kGridCentre{688, 568};
constexpr Vec2 kGridStep{5, 43};  // each lane further out has further to go, and starts ahead

// The second heap parts the road into a short, oily lane and a long, clean one.
constexpr std::array<Vec2, 6> kTyres{
    {{1140, 280}, {1140, 240}, {1105, 260}, {350, 128}, {314, 142}, {282, 164}}};
constexpr std::array<Vec2, 3> kOilPatches{{{940, 50}, {378, 212}, {330, 660}}};
constexpr std::array<Vec2, 8> kCones{{{990, 640},
                                      {1030, 618},
                                      {1066, 588},
                                      {700, 200},
                                      {660, 216},
                                      {616, 220},
                                      {165, 530},
                                      {185, 575}}};

// A closed loop, straight from each bend to the next.
void place_barrier(Room& room, std::span<const Bend> bends) {
  constexpr double kStepsPerBend = 8;
  std::vector<Vec2> points{bends.back().to};
  for (const auto& [from, towards, to] : bends) {
    for (int step = from == points.back() ? 1 : 0; step <= kStepsPerBend; ++step) {
      const double t = step / kStepsPerBend;
      points.push_back(lerp(lerp(from, towards, t), lerp(towards, to, t), t));
    }
  }
  room.create<Wall>({}, Shape::line(points, kBarrierThickness));
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_circuito});
  place_barrier(room, kOuterBarrier);
  place_barrier(room, kInnerBarrier);
  room.create<StartLine>(kStartLine);
  for (const Vec2 at : kTyres) room.create<Tyre>(at);
  for (const Vec2 at : kOilPatches) room.create<OilPatch>(at);
  for (const Vec2 at : kCones) room.create<ConeSpawner>(at);
  for (const Slot slot : slots_in_play(players)) {
    const double lane = slot.index() - (players - 1) / 2.0;
    room.create<Car>(kGridCentre + kGridStep * lane, slot);
  }
}

}  // namespace kandoria::coches
