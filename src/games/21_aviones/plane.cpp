#include "games/21_aviones/plane.h"

#include "assets/21_aviones.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/21_aviones/bullets.h"
#include "games/21_aviones/pickups.h"
#include "games/kit/bar.h"
#include "match_frame/player_button.h"

namespace kandoria::aviones {
namespace {

constexpr int kStartDelay = 5;
constexpr double kThrust = 1;
constexpr Angle kThrustAngle = 32_deg;  // above the nose
constexpr Angle kExhaustAngle = 190_deg;
constexpr double kExhaustDistance = 32;
constexpr double kDegreesPerSinkSpeed = 8;
constexpr double kIdleAnimation = 0.05;
constexpr double kUnitsPerSpriteFrame = 20;

constexpr int kFiringFrames = 15;
constexpr int kArmedFrames = 120;
constexpr int kHitDamage = 10;
constexpr int kBlinkFrames = 5;
constexpr int kHitPieces = 15;
constexpr int kWreckPieces = 50;
constexpr Vec2 kBarOffset{-50, -80};

constexpr int kImpactCoolDown = 250;
constexpr int kKnockCoolDown = 60;

// The thrust follows the nose down, and at a sinking speed of 4 it lifts no more. The drag holds a
// plane under that speed in the room's gravity, so that it can always pull out of a dive.
constexpr double kMass = 2.2;
constexpr double kDrag = 0.035;
constexpr double kBounce = 0.3;

struct PlaneSlot {
  TypeName type;
  bool roars_at_first_flight;
  Slot wreck_colours[2];
};

constexpr PerSlot<PlaneSlot> kPlanes{{
    {"obj_avion1j11", true, {{1}, {1}}},
    {"obj_avion2j11", true, {{2}, {2}}},
    {"obj_avion3j11", false, {{2}, {3}}},
    {"obj_avion4j11", false, {{1}, {4}}},
    {"obj_avion5j11", false, {{5}, {4}}},
    {"obj_avion6j11", false, {{2}, {6}}},
}};

// From the spinner round by the upper wing, the fin and the wheel. The nose is a wedge, so that two
// planes that meet head-on slide past each other, even under the ceiling or along the ground.
Shape airframe(Slot slot) {
  std::vector<Vec2> outline{{50, 5},
                            {24, -29},
                            {-2, -36},
                            {-48, -22},
                            {-50, 6},
                            {4, Plane::kWheelDepth},
                            {16, Plane::kWheelDepth}};
  for (Vec2& corner : outline) corner.x *= slot.inward();
  return Shape::polygon(std::move(outline));
}

}  // namespace

Plane::Plane(Slot slot)
    : Contender(kPlanes[slot].type, slot, kStartDelay), roar_(*this, snd_avion) {}

// The right side's planes are drawn nose-left.
Angle Plane::nose() const { return slot().on_left() ? angle : angle + 180_deg; }

Angle Plane::above_nose(Angle by) const { return nose() + by * slot().inward(); }

void Plane::created() {
  Contender::created();
  sprite = &slot().sprite(kPlaneSprites);
  animation_speed = kIdleAnimation;
  depth = -1;  // no pickup covers its health bar
  solid = true;
  add_body({.shape = airframe(slot()),
            .mass = kMass,
            .drag = kDrag,
            .friction = 0,
            .bounce = kBounce,
            .fixed_rotation = true});

  collides_with<obj_colisionador_aviones>().then(&Plane::sound_impact);
  collides_with<PlayerButton>().then(&Plane::sound_knock);
  collides_with<Wall>().then([this] {
    if (position.y < kScreen.centre().y) sound_knock();
  });
  senses<AmmunitionBox>().then(&Plane::take);
  senses<RingBullet>().then(&Plane::hit_by);
  senses<Bullet>()
      .only_if([this](const Bullet& bullet) { return bullet.firer() != slot(); })
      .then(&Plane::hit_by);

  roar_.start(kPlanes[slot()].roars_at_first_flight);
  firing_clock_.set(kFiringFrames);
  early_disarm_.set(kFiringFrames);
}

void Plane::removed() {
  const auto [first, second] = kPlanes[slot()].wreck_colours;
  shed(kWreckPieces, first, second);
  play(snd_estrelladoj11);
}

void Plane::held() {
  if (state().juego) avanzando = true;
}

void Plane::step() {
  if (!state().juego) return;
  // The nose, the animation and the engine go by the flight as the last physics step left it,
  // without the thrust of this frame.
  const Vec2 flight = velocity;
  fly(flight);
  cross_the_edges();
  if (vida <= 0) knock_out();
  win_if_last_one_standing();
  roar_.run_down();
  roar_.roar_if_due(flight.length());
}

void Plane::fly(Vec2 flight) {
  if (avanzando) body().apply_impulse(polar(kThrust, above_nose(kThrustAngle)));
  body().set_rotation(kDegreesPerSinkSpeed * flight.y * slot().inward());
  animation_speed = kIdleAnimation + flight.length() / kUnitsPerSpriteFrame;
  if (avanzando) create<ExhaustPuff>(position + polar(kExhaustDistance, above_nose(kExhaustAngle)));
}

void Plane::cross_the_edges() {
  if (position.x < kScreen.left) position.x = kScreen.right;
  if (position.x > kScreen.right) position.x = kScreen.left;
}

void Plane::take(AmmunitionBox& box) {
  play(snd_agarrardisparosj11);
  disparando = true;
  end_of_arming_.set(kArmedFrames);
  box.remove();
}

void Plane::fire() {
  if (disparando) {
    create<Bullet>(position, slot()).body().apply_impulse(polar(Bullet::kImpulse, nose()));
  }
  firing_clock_.set(kFiringFrames);
}

void Plane::hit_by(Instance& bullet) {
  vida -= kHitDamage;
  play(snd_hachasedestruye);
  blink_.start(kBlinkFrames);
  shed(kHitPieces, Slot{1}, slot());
  bullet.remove();
}

void Plane::shed(int pieces, Slot first_colour, Slot second_colour) const {
  burst(room(), obj_particulas, pieces, sprite_area(),
        {&first_colour.sprite(kColourParticles), &spr_part_neutra, &spr_part_escombro,
         &second_colour.sprite(kColourParticles)});
}

void Plane::sound_impact() {
  if (state().sonido && puedosonarimpacto.try_start(kImpactCoolDown)) play(snd_impactonavesj8);
}

void Plane::sound_knock() {
  if (state().sonido && puedosonartecho.try_start(kKnockCoolDown)) play(snd_caepelota);
}

void Plane::draw(Canvas& canvas) {
  if (!blink_.dibujarme) return;
  draw_self(canvas);
  draw_bar(canvas, slot(), position + kBarOffset, vida);
}

}  // namespace kandoria::aviones
