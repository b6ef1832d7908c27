/*
 * Runs one player: it turns while the button is up, walks while it is held and fires on each
 * press. step() moves it and settles knock-outs and the win, and end_step() deals out the harm of
 * blasts and poison, so a point lost there is acted on in the next step(). A ball books its own
 * point, and the shooter only reacts to it. On removal the shooter leaves a body and a cap.
 */
#include "games/16_paintball/shooter.h"

#include "assets/16_paintball.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "games/16_paintball/ball.h"
#include "games/16_paintball/barrels.h"
#include "games/16_paintball/remains.h"
#include "games/kit/blast_rule.h"
#include "games/kit/ledger.h"
#include "games/kit/shadow.h"
#include "match_frame/player_button.h"

namespace kandoria::paintball {
namespace {

constexpr int kStartDelay = 5;
constexpr int kFirstFootstep = 5;
constexpr int kBlinkFrames = 5;
constexpr int kPoisonGrace = 60;
constexpr int kStandingFrame = 1;
constexpr double velocidad = 15;  // the walking force
constexpr double kIdleTurn = 4;   // clockwise
constexpr double kBraking = 1.2;
constexpr double kStride = 16;  // units walked for each frame of the sprite
constexpr double kAudibleSpeed = 0.5;
constexpr double kDirtSpeed = 1;
constexpr double kHeelDistance = 15;
constexpr double kCapScatter = 10;
constexpr int kFirstSlotDirtFrames = 10;  // after a release
constexpr double kMuzzleDistance = 40;
constexpr double kRecoil = 0.8;
constexpr double kBlastImpulse = 50;
constexpr double kBigBlastImpulse = 100;
constexpr Vec2 kShadowOffset{5, 7};

// The lighter a player, the brisker its start. This is the least mass at which the physics can
// still carry the whole of a big blast.
constexpr double kMass = 1;
// An impulse of 100 on a mass of 1 gives a speed of 100, so the limit just lets a big blast
// through.
constexpr double kTopSpeed = kBigBlastImpulse / kMass;
constexpr double kDrag = 0.01;
constexpr double kEasyPace = 4.5;  // a walk settles about 1 above it

struct ShooterSlot {
  TypeName type;
  int varsonido;  // frames between footsteps
  // If true, footsteps can click before the first press; the first release clears it.
  bool sonar;     // at creation
};

constexpr PerSlot<ShooterSlot> kShooters{{
    {"obj_playerpaint1", 15, false},
    {"obj_playerpaint2", 10, true},
    {"obj_playerpaint3", 10, false},
    {"obj_playerpaint4", 10, false},
    {"obj_playerpaint5", 10, false},
    {"obj_playerpaint6", 10, false},
}};

}  // namespace

Shooter::Shooter(Slot slot, Angle facing)
    : Contender(kShooters[slot].type, slot, kStartDelay), sonar(kShooters[slot].sonar) {
  angle = facing;
}

void Shooter::created() {
  Contender::created();
  sprite = &slot().sprite(kShooterSprites);
  frame = kStandingFrame;
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = 0.1,
            .friction = 0,
            .bounce = 0.2,
            .top_speed = kTopSpeed});
  // These contacts have no handler and only block. Balls are sensed instead, because Ball::hit()
  // adds the push itself.
  collides_with<obj_colisionador_paint>();
  collides_with<Wall>();
  collides_with<PlayerButton>();
  collides_with<SolidProp>();
  senses<Ball>().then(&Shooter::flinch);
  footstep_.set(kFirstFootstep);
}

void Shooter::removed() {
  play(snd_error);
  burst(room(), obj_particulasfondo, 50, sprite_area(), {&slot().sprite(kColourParticles)});
  create<FallenShooter>(position).angle = angle;
  auto& cap = create<Cap>(random().point_near(position, kCapScatter));
  cap.frame = slot().index();
  if (slot() == Slot{1}) cap.angle = random().angle();
}

void Shooter::held() {
  if (state().juego) avanzando = sonar = true;
}

void Shooter::pressed() {
  if (!state().juego) return;
  auto& ball = create<Ball>(position + polar(kMuzzleDistance, angle), slot());
  ball.body().apply_impulse(polar(Ball::kImpulse, angle));
  // With a mass of 1, each shot sets the shooter back by 0.8 in speed.
  body().apply_impulse(-polar(kRecoil, angle));
}

void Shooter::released() {
  // Unlike held() and pressed(), this does not ask whether play is on, so a late release still
  // ends the walk.
  avanzando = sonar = false;
  frame = kStandingFrame;
  if (slot() == Slot{1}) creartierra = kFirstSlotDirtFrames;
}

void Shooter::step() {
  avanzando ? walk() : turn_on_the_spot();
  if (out_of_lives()) knock_out();
  win_if_last_one_standing();
}

void Shooter::end_step() {
  if (!state().juego) return;
  // The two kinds are asked about separately, so a player hurt by one of each in the same frame
  // loses two points.
  suffer(blast_hurting<Explosion>(*this), kBlastImpulse);
  suffer(blast_hurting<BigExplosion>(*this), kBigBlastImpulse);
  breathe_poison();
  kick_up_dirt();
}

void Shooter::draw(Canvas& canvas) {
  // A ball's hit blinks through this flag, whereas lose_point() hides the player through visible
  // until reappear_ runs.
  if (!blink_.dibujarme) return;
  draw_with_shadow(canvas, *this, spr_sombrapaint, kShadowOffset);
}

void Shooter::turn_on_the_spot() {
  body().rotate(kIdleTurn);
  // Five sixths of the speed is left after each frame: 5.5 becomes about 4.6, then 3.8.
  velocity = velocity / kBraking;
  animation_speed = 0;
}

void Shooter::walk() {
  body().fix_rotation();
  // Tying the animation to the speed keeps the feet in step with the ground: at a speed of 4 the
  // sprite advances a quarter of a frame.
  animation_speed = speed() / kStride;
  body().apply_force(polar(velocidad, angle));
  drag_feet();
}

// The ground brakes only what exceeds an easy pace, so it ends a throw without slowing a start.
void Shooter::drag_feet() {
  const double excess = speed() - kEasyPace;
  // Scaling keeps the direction. At a speed of 10.5 the excess is 6, which shrinks to 5 and leaves
  // 9.5. The test also rules out a division by zero.
  if (excess > 0) velocity = velocity * ((kEasyPace + excess / kBraking) / speed());
}

void Shooter::footstep() {
  if (sonar && speed() > kAudibleSpeed) play(snd_click);
  // Set again even after a silent step, so the rhythm keeps running while the player stands.
  footstep_.set(kShooters[slot()].varsonido);
}

// The ball itself takes the point.
void Shooter::flinch() {
  blink_.start(kBlinkFrames);
  play(kHitSounds);
}

void Shooter::suffer(const Blast* blast, double impulse) {
  if (blast == nullptr) return;
  lose_point(*blast);
  throw_back(*this, blast->position, impulse);
}

void Shooter::breathe_poison() {
  // Only the nearest source counts, so overlapping puddles do no extra harm.
  const auto* source = room().nearest<PoisonSource>(position);
  if (source == nullptr || distance_to(source->position) > PoisonSource::kReach) return;
  // try_start() also begins the 60 frames of grace, so it must come after the range test;
  // otherwise a player out of reach would start them.
  if (melastima.try_start(kPoisonGrace)) lose_point(*source);
}

void Shooter::lose_point(const Instance& cause) {
  play(kHitSounds);
  visible = false;
  reappear_.set(kBlinkFrames);
  cost_a_point(*this, cause, kNobody);
}

void Shooter::kick_up_dirt() {
  // The count goes down only in frames that are fast enough, as the first test skips the second.
  // From 15, fifteen such frames pass and the sixteenth throws up dirt.
  if (speed() <= kDirtSpeed || --creartierra >= 0) return;
  const Vec2 heels = position - polar(kHeelDistance, angle);
  create<Prop>(heels, spr_tierra_splash, layer::kScenery, "obj_tierra_splash").angle = angle;
  creartierra = kDirtFrames;
}

}  // namespace kandoria::paintball
