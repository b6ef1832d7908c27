/*
 * Carries a runner to the right by changing its position directly, a fixed step for each call of
 * held(). A column's touch undoes the whole run, not just a part of it. The sound of its steps
 * follows an alarm of its own, apart from the movement.
 */
#include "games/28_columnas/runner.h"

#include "assets/28_columnas.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/28_columnas/column.h"

namespace kandoria::columnas {
namespace {

constexpr double kRunSpeed = 2;
constexpr double kAnimation = 0.2;
constexpr int kFirstStepsDelay = 30;
constexpr int kStepsInterval = 15;

struct RunnerSlot {
  TypeName type;
  double marker_height;  // all differ, so that runners on the same spot can be told apart
};

constexpr PerSlot<RunnerSlot> kRunners{{
    {"obj_hombre_lentes", 64},
    {"obj_hombre_lentes2", 96},
    {"obj_hombre_lentes3", 128},
    {"obj_hombre_lentes4", 160},
    {"obj_hombre_lentes5", 192},
    {"obj_hombre_lentes6", 224},
}};

}  // namespace

Runner::Runner(Slot slot, int lane) : Player(kRunners[slot].type, slot), lane_(lane) {}

void Runner::created() {
  Player::created();
  sprite = &slot().sprite(kStandingSprites);
  animation_speed = kAnimation;
  // A higher lane is drawn lower on the screen, so it must also cover the lanes behind it.
  depth = -lane_;
  position.x = xini;
  add_body({.shape = Shape::box(*sprite->box), .fixed_rotation = true});
  collides_with<Wall>();
  senses<Column>().then(&Runner::go_back);
  steps_.set(kFirstStepsDelay);
}

void Runner::held() {
  if (!state().juego) return;
  position.x += kRunSpeed;
  sprite = &slot().sprite(kRunningSprites);
}

void Runner::released() {
  sprite = &slot().sprite(kStandingSprites);
  frame = 0;
  velocity = {};
}

void Runner::sound_steps() {
  if (state().juego && input().held(slot().key())) play(snd_heliceavionj11);
  // Set again whether or not it sounded, or the steps would fall silent for good at the first
  // pause.
  steps_.set(kStepsInterval);
}

void Runner::go_back() {
  // Half a step is the margin: at 128 it is below 129 and nothing happens, while a single step to
  // 130 is enough to be sent back.
  if (position.x < xini + kRunSpeed / 2) return;  // it has not taken a step
  play(kHurtSounds);
  create<SmokePuff>(position).depth = 1;  // its black would hide those who wait here
  position.x = xini;
}

void Runner::draw(Canvas& canvas) {
  // Only the picture is shifted by the lane; the body and the marker keep to the common ground
  // line.
  canvas.sprite(*sprite, {position.x, position.y + lane_}, look());
  canvas.sprite(slot().sprite(kMarkers), position - Vec2{0, kRunners[slot()].marker_height});
}

}  // namespace kandoria::columnas
