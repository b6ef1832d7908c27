#include <vector>

#include "assets/13_coches.h"
#include "effects/solids.h"
#include "games/13_coches/car.h"
#include "games/13_coches/track.h"
#include "rooms/layouts.h"

namespace kandoria::coches {
namespace {

// The edges of the asphalt. The infield is so large that a car cannot round it without entering all
// three lap zones.
constexpr Rect kOuterEdge{112, 18, 1168, 704};
constexpr double kOuterRadius = 190;
constexpr Rect kInnerEdge{300, 168, 980, 436};
constexpr double kInnerRadius = 120;
constexpr double kBarrierThickness = 40;

constexpr Vec2 kStartLine{640, 570};
constexpr Vec2 kGridCentre{570, 570};
constexpr Vec2 kGridStep{4, 44};  // each lane further out has further to go, and starts ahead

constexpr std::array<Vec2, 6> kTyres{
    {{1148, 280}, {1148, 240}, {1113, 260}, {280, 280}, {280, 320}, {245, 300}}};
constexpr std::array<Vec2, 3> kOilPatches{{{1002, 385}, {520, 48}, {330, 625}}};
constexpr std::array<Vec2, 8> kCones{{{930, 640},
                                      {975, 618},
                                      {1015, 588},
                                      {760, 142},
                                      {715, 142},
                                      {670, 142},
                                      {165, 440},
                                      {175, 485}}};

// A closed line along a rectangle with round corners, `offset` outside it.
void place_barrier(Room& room, const Rect& edge, double radius, double offset) {
  constexpr int kStepsPerCorner = 8;
  const Rect hubs = edge.grown(-radius);
  std::vector<Vec2> points;
  Angle start = 0_deg;
  for (const Vec2 hub : {Vec2{hubs.right, hubs.top}, Vec2{hubs.left, hubs.top},
                         Vec2{hubs.left, hubs.bottom}, Vec2{hubs.right, hubs.bottom}}) {
    for (int i = 0; i <= kStepsPerCorner; ++i) {
      points.push_back(hub + polar(radius + offset, start + 90_deg * i / kStepsPerCorner));
    }
    start += 90_deg;
  }
  points.push_back(points.front());
  room.create<Wall>({}, Shape::line(points, kBarrierThickness));
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_circuito});
  place_barrier(room, kOuterEdge, kOuterRadius, kBarrierThickness / 2);
  place_barrier(room, kInnerEdge, kInnerRadius, -kBarrierThickness / 2);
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
