/*
 * Moves an invisible probe about the street and places an obstacle where it stands. Until the
 * count first reaches kMostObstacles, step() tries every frame; from then on the refill alarm
 * alone replaces broken ones, at random intervals and with a wider clearance.
 */
#include "games/22_vaqueros/obstacle_spawner.h"

#include "games/22_vaqueros/obstacles.h"

namespace kandoria::vaqueros {
namespace {

constexpr int kMostObstacles = 8;
// With some size of its own, the spawner keeps the obstacles' pictures from overlapping.
constexpr Vec2 kSize{24, 32};
constexpr double kFirstClearance = 32;
constexpr double kRefillClearance = 48;

}  // namespace

void ObstacleSpawner::created() {
  add_body({.kind = BodyKind::kStatic, .shape = Shape::box(kSize.x, kSize.y)});
  refill_.set(random().whole(15, 60));
}

void ObstacleSpawner::step() {
  if (cuantas <= kMostObstacles) position = random().point_in(kArea);
  if (cuantas >= kMostObstacles) creeiniciales = true;
  if (!creeiniciales) try_to_place(kFirstClearance);
  cuantas = room().count<Obstacle>();
}

void ObstacleSpawner::refill() {
  try_to_place(kRefillClearance);
  refill_.set(random().whole(10, 30));
}

void ObstacleSpawner::try_to_place(double clearance) {
  if (cuantas >= kMostObstacles || distance_to<Obstacle>() <= clearance) return;
  switch (random().whole(1, 3)) {
    case 1: create<Stone>(position); break;
    case 2: create<Cactus>(position); break;
    default: create<Barrel>(position);
  }
  // Counted at once, because the alarm and step() both place obstacles and the true recount waits
  // for the end of step(). At seven, a refill makes it eight and blocks another.
  ++cuantas;
}

}  // namespace kandoria::vaqueros
