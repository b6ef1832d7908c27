#include "games/28_columnas/column.h"

#include "assets/28_columnas.h"
#include "effects/solids.h"

namespace kandoria::columnas {
namespace {

constexpr double kRiseSpeed = 8;
constexpr double kFallSpeed = 32;
constexpr double kTop = 38;      // it rises no further once it is here
constexpr double kNearTop = 50;  // from here up its wait is counted
constexpr double kLow = 544;     // from here down its stay is counted
constexpr int kFramesLow = 60;
constexpr int kShortestWait = 30;
constexpr int kLongestWait = 120;

}  // namespace

void Column::created() {
  sprite = &spr_columna;
  depth = 2;  // behind the runners and their puffs
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(*sprite->box)});
  collides_with<Wall>();
  mitiempo = random().whole(kShortestWait, kLongestWait);
  fall_.set(mitiempo);
}

void Column::step() {
  if (!state().juego) return;
  if (sentido == Course::kRising && position.y > kTop) {
    position.y -= kRiseSpeed;
    subir = 0;
  }
  if (sentido == Course::kFalling && clear_of_ground()) position.y += kFallSpeed;
  if (position.y >= kLow) ++subir;
  if (subir > kFramesLow) sentido = Course::kRising;
  if (subir != 1 && position.y <= kNearTop) {
    fall_.set(mitiempo);
    subir = 1;
  }
}

bool Column::clear_of_ground() const { return room().exists<Wall>() && distance_to<Wall>() > 0; }

}  // namespace kandoria::columnas
