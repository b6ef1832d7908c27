#include "games/07_sumo/fruit.h"

#include "assets/07_sumo.h"
#include "effects/animations.h"
#include "effects/sound_groups.h"
#include "games/07_sumo/wrestler.h"
#include "games/kit/spin.h"

namespace kandoria::sumo {
namespace {

constexpr double fuerza = 1;  // the impulse of the throw
constexpr int kLaunchFrames = 5;
constexpr double kRestingSpeed = 0.1;
constexpr double kFade = 0.02;
constexpr Range kFirstThrow{300, 2500};  // frames
constexpr Range kBetweenThrows{1000, 5000};

// It leaves at 16 units a frame and rolls to a stop a little past the middle of the ring.
constexpr double kRadius = 15;
constexpr double kMass = fuerza / 16;
constexpr double kDrag = 0.025;

}  // namespace

void Fruit::created() {
  sprite = &spr_comida_sumo;
  frame = random().whole(0, sprite->frame_count() - 1);
  add_body({.shape = Shape::circle(kRadius), .mass = kMass, .drag = kDrag, .spin_drag = kDrag});
  collides_with<Wrestler>().then(&Fruit::burst);

  push_with_spin(*this, polar(fuerza, direction(position, kScreen.centre())));
  play(snd_lanzarj2);
  launched_.set(kLaunchFrames);
}

void Fruit::step() {
  if (lanzado && speed() < kRestingSpeed) destruirme = true;
  if (destruirme) fade_out(kFade);
}

void Fruit::burst() {
  play(kHitSounds);
  create<Splash>(position);
  remove();
}

void FruitThrower::created() { next_throw_.set(random().rounded(kFirstThrow)); }

void FruitThrower::throw_fruit() {
  next_throw_.set(random().rounded(kBetweenThrows));
  if (state().juego) create<Fruit>(position);
}

}  // namespace kandoria::sumo
