/*
 * Moves, draws and finishes one boxer. The button callbacks here only set the gait; step() turns
 * it into aim, velocity and sprite while the match runs, then has the clinch settled and sends
 * down a boxer who is out of lives. A clinch or a stun overrides the gait, so those two flags are
 * tested along the way.
 */
#include "games/24_box/boxer.h"

#include "assets/24_box.h"
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/24_box/fallen_boxer.h"
#include "match_frame/player_button.h"

namespace kandoria::box {
namespace {

constexpr int kStartDelay = 5;
constexpr int kFirstFootstep = 5;
constexpr int kFootstepFrames = 10;
constexpr Angle kAimTurn = 5_deg;
constexpr double kWalkSpeed = 2;
constexpr double kAnimationSpeed = 0.2;

// A punch takes 2 from a health of 100, so the bar is last seen at 4 and gone at 2, and it stays
// hidden while a beaten boxer is stunned.
constexpr int kLeastHealthShown = 3;
constexpr double kHealthOfWholeBar = 140;
constexpr double kBarHeight = 80;

// The push that ends a clinch slides the loser about 110 units.
constexpr double kMass = 0.11;
constexpr double kDrag = 0.04;

constexpr PerSlot<TypeName> kBoxers{{"obj_boxeador1", "obj_boxeador2", "obj_boxeador3",
                                     "obj_boxeador4", "obj_boxeador5", "obj_boxeador6"}};

}  // namespace

Boxer::Boxer(Slot slot) : Contender(kBoxers[slot], slot, kStartDelay) {}

void Boxer::created() {
  Contender::created();
  sprite = &slot().sprite(kIdleSprites);
  animation_speed = kAnimationSpeed;
  scale.x = slot().inward();
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .friction = 0,
            .fixed_rotation = true});
  collides_with<Wall>();
  collides_with<PlayerButton>();
  collides_with<Boxer>().then(&Boxer::touch);
  footstep_.set(kFirstFootstep);
}

void Boxer::held() {
  if (free()) avanzando = Gait::kWalking;
}

void Boxer::released() {
  // A release in a clinch leaves the gait at kStanding, so a winner neither turns nor walks
  // afterwards until his button is used again.
  if (!pegado) avanzando = Gait::kSpinning;
}

void Boxer::step() {
  if (state().juego) {
    if (!aturdido) {
      move();
      check_clinch();
    }
    // check_clinch() may have stunned him just now, after move() had stopped the animation for the
    // clinch.
    if (aturdido) animation_speed = kAnimationSpeed;
    if (out_of_lives()) go_down();
  } else {
    velocity = {};
    animation_speed = 0;
  }
  win_if_last_one_standing();
}

// Not called for a stunned boxer: a release during the stun sets kSpinning, which would cancel the
// push that slides him away. kStanding leaves the velocity as it is.
void Boxer::move() {
  if (avanzando == Gait::kSpinning) {
    rotacion += kAimTurn;
    velocity = {};
    sprite = &slot().sprite(kIdleSprites);
  } else if (avanzando == Gait::kWalking) {
    velocity = polar(kWalkSpeed, rotacion);
    sprite = &slot().sprite(kWalkSprites);
  }
  if (!pegado && std::abs(velocity.x) > kTolerance) scale.x = velocity.x > 0 ? 1 : -1;
  animation_speed = pegado ? 0 : kAnimationSpeed;
}

void Boxer::footstep() {
  if (state().juego && avanzando == Gait::kWalking) play(snd_camina);
  // Set again whatever the gait, or the beat would end at the first silent step.
  footstep_.set(kFootstepFrames);
}

void Boxer::go_down() {
  auto& fallen = create<FallenBoxer>(position);
  fallen.sprite = &slot().sprite(kKnockOutSprites);
  fallen.scale.x = scale.x;
  knock_out();
}

// Of a level pair, the one who landed the last punch is in front.
void Boxer::end_step() { depth = depth_at(position) + (pegado && frame == kHitPose ? 1 : 0); }

void Boxer::draw(Canvas& canvas) {
  draw_self(canvas);
  if (free()) canvas.sprite(slot().sprite(kPointers), position, {.angle = rotacion});
  if (vida >= kLeastHealthShown) draw_health(canvas);
}

// The bar is centred, except that in a clinch it keeps to his own side of the pair.
void Boxer::draw_health(Canvas& canvas) const {
  const Sprite& bar = slot().sprite(kBars);
  const Vec2 stretch{vida / kHealthOfWholeBar, 1};
  const Vec2 half = scaled(bar.size(), stretch) / 2;
  // Moves a wide bar back until its front end is kRadius ahead of him. With a half width of 50,
  // back is 18, and facing right the bar runs from 68 behind his centre to 32 in front.
  const double back = pegado ? std::max(0.0, half.x - kRadius) : 0;
  canvas.sprite(bar, position - Vec2{back * scale.x, kBarHeight} - half, {.scale = stretch});
}

}  // namespace kandoria::box
