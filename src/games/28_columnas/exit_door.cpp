/*
 * Scatters sparkles around itself and sets the winning score of a runner that touches it while
 * play is on.
 */
#include "games/28_columnas/exit_door.h"

#include "assets/28_columnas.h"
#include "effects/animations.h"
#include "games/28_columnas/runner.h"

namespace kandoria::columnas {
namespace {

constexpr int kFramesPerSparkle = 4;  // on average
constexpr double kSparkleReach = 100;

}  // namespace

void ExitDoor::created() {
  sprite = &spr_puerta_exit_26;
  frame = random().whole(0, sprite->frame_count() - 1);
  depth = layer::kScenery;
  senses<Runner>().then(&ExitDoor::let_in);
}

void ExitDoor::step() {
  if (random().one_in(kFramesPerSparkle)) {
    create<Sparkle>(random().point_near(position, kSparkleReach));
  }
}

void ExitDoor::let_in(const Runner& runner) const {
  // score() returns a reference into the shared state, so even a const runner can be given the
  // win.
  if (state().juego) runner.score() = kWinningScore;
}

}  // namespace kandoria::columnas
