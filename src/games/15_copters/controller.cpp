/*
 * Keeps castaways and clouds coming: a running match is checked for missing castaways in each
 * step, while clouds come from an alarm that sets itself again after 150 to 500 frames.
 */
#include "games/15_copters/controller.h"

#include "effects/scenery.h"
#include "games/15_copters/castaway.h"

namespace kandoria::copters {
namespace {

constexpr int kMostCastaways = 2;
constexpr int kFirstCloudDelay = 60;
constexpr Rect kCloudStart{1500, 100, 1700, 250};

}  // namespace

void Controller::created() { cloud_.set(kFirstCloudDelay); }

void Controller::step() {
  if (!state().juego || room().count<Castaway>() >= kMostCastaways) return;
  const Vec2 at{random().real(xcrear), ycrear};
  // A blocked spot is given up, and the next step draws a new x.
  if (free_of_solids(at)) create<Castaway>(at);
}

bool Controller::free_of_solids(Vec2 point) const {
  return room().find<Instance>([point](const Instance& other) {
    return other.solid && other.distance_to(point) < Castaway::kHalfHeight;
  }) == nullptr;
}

void Controller::send_cloud() {
  create<Cloud>(random().point_in(kCloudStart));
  cloud_.set(random().whole(150, 500));
}

}  // namespace kandoria::copters
