/*
 * Runs a fighter whose one button does two jobs, told apart by armado. While it is set, held()
 * swings the charge up and down and released() turns that charge into an axe's impulse; while it
 * is clear, pressed() jumps. The rearm alarm sets it again once the axe is gone. A joint made in
 * step() ties the fighter to its own platform, and axe hits end in lose_a_point().
 */
#include "games/05_vikingos/viking.h"

#include "assets/05_vikingos.h"
#include "assets/effects.h"
#include "effects/sound_groups.h"
#include "games/05_vikingos/dead_viking.h"
#include "games/05_vikingos/platform.h"
#include "games/kit/bar.h"
#include "games/kit/ledger.h"

namespace kandoria::vikingos {
namespace {

constexpr int kStartDelay = 5;
constexpr int kBlinkFrames = 5;
constexpr int kRearmFrames = 90;
constexpr int kForceLineFrames = 15;

constexpr double kChargeStep = 2.5;
constexpr Range kChargeTurns{5, 95};  // it turns once it is beyond these
constexpr double kImpulsePerCharge = 0.02;

constexpr double kJumpImpulse = 0.6;
constexpr double kJumpSpeed = 9.5;  // clears its own height

// Offsets are from the viking's position.
struct Side {
  Angle throw_angle;
  double torque;
  Vec2 bar;
  Vec2 icon;
  Vec2 force_lines;
};
constexpr Side kLeft{45_deg, +Axe::kTorque, {-32, -120}, {-20, -20}, {24, 12}};
constexpr Side kRight{135_deg, -Axe::kTorque, {-64, -120}, {20, -20}, {-24, 12}};

struct VikingSlot {
  TypeName type;
  Side side;
  Vec2 hand;
  TypeName dead_body;
};

constexpr PerSlot<VikingSlot> kVikings{{
    {"obj_jugador1j2", kLeft, {-20, -20}, "obj_muertej5"},
    {"obj_jugador2j2", kRight, {20, -20}, "obj_muerte2j5"},
    {"obj_jugador3j2", kRight, {-20, -20}, "obj_muertej5"},
    {"obj_jugador4j2", kLeft, {-20, -20}, "obj_muerte2j5"},
    {"obj_jugador5j2", kLeft, {-20, -20}, "obj_muerte2j5"},
    {"obj_jugador6j2", kRight, {-20, -20}, "obj_muertej5"},
}};

}  // namespace

Viking::Viking(Slot slot) : Contender(kVikings[slot].type, slot, kStartDelay) {}

Vec2 Viking::hand() const { return position + kVikings[slot()].hand; }

// A charge of 50 gives an impulse of 1, which sends an axe of mass 0.08 off at 12.5 units a frame.
Vec2 Viking::throw_impulse(double charge) const {
  return polar(charge * kImpulsePerCharge, kVikings[slot()].side.throw_angle);
}

void Viking::created() {
  Contender::created();
  sprite = &slot().sprite(kStandingSprites);
  animation_speed = 0.2;
  add_body({.shape = Shape::box({-27, -50, 27, kSoles}), .mass = kJumpImpulse / kJumpSpeed});
  collides_with<Platform>()
      .only_if([this](const Platform& platform) { return platform.slot() == slot(); })
      .then(&Viking::land);
  // Its own axe is left out here, since that one reaches lose_a_point() through
  // Axe::strike_thrower.
  senses<Axe>()
      .only_if(
          [this](const Axe& axe) { return axe.slot() != slot() && !axe.passing_through(*this); })
      .then(&Viking::hit_by);
}

void Viking::held() {
  if (!state().juego || !armado) return;
  // Held from 0, the charge climbs by 2.5 a frame to 97.5, the first value above 95, then falls to
  // 2.5, the first below 5, and climbs again. The 0 that a throw leaves is also below 5, so
  // masfuerza needs no reset there.
  if (fuerza > kChargeTurns.high) masfuerza = false;
  if (fuerza < kChargeTurns.low) masfuerza = true;
  fuerza += masfuerza ? kChargeStep : -kChargeStep;
}

void Viking::pressed() {
  if (!state().juego || armado || salto) return;
  salto = true;
  play(snd_saltarj3);
  body().apply_impulse({0, -kJumpImpulse});
  sprite = &slot().sprite(kJumpingSprites);
  efectosalto = kForceLineFrames;
}

void Viking::released() {
  if (!state().juego || !armado || arma) return;
  play(snd_lanzarj2);
  arma = create<Axe>(hand(), *this);
  arma->body().apply_impulse(throw_impulse(fuerza));
  arma->body().apply_torque(kVikings[slot()].side.torque);
  armado = false;
  fuerza = 0;
  rearm_.set(kRearmFrames);
}

void Viking::step() {
  if (efectosalto > 0) --efectosalto;
  if (!juntaplataforma) join_platform();
  if (out_of_lives()) {
    // Made before knock_out(), because it is built from this viking.
    create<DeadViking>(position, kVikings[slot()].dead_body, *this);
    knock_out();
  }
  win_if_last_one_standing();
}

void Viking::animation_ended() { sprite = &slot().sprite(kStandingSprites); }

void Viking::join_platform() {
  auto* platform = room().find<Platform>([this](const Platform& p) { return p.slot() == slot(); });
  if (platform == nullptr) return;
  // The joint lets the viking slide only up and down against its platform, so it is carried
  // sideways and can still jump; collide keeps the deck solid under it.
  juntaplataforma = room().physics().join(
      *this, *platform, PrismaticJoint{.anchor = position, .axis = {0, -100}, .collide = true});
}

// The frame of the take-off still reports the touch that it ends.
void Viking::land() {
  // A jump starts at -9.5, past the limit of -4.75, so salto stays set in that frame and a second
  // press cannot jump again.
  const bool taking_off = velocity.y < -kJumpSpeed / 2;
  if (!taking_off) salto = false;
}

void Viking::rearm() {
  // While the axe is still about, the wait starts over, so the viking rearms 90, 180 or 270 frames
  // after the throw, and so on, not at the moment the axe goes.
  if (arma) {
    rearm_.set(kRearmFrames);
    return;
  }
  armado = true;
  if (state().juego) play(snd_recarga1j2);
}

void Viking::lose_a_point(const Axe& axe) {
  cost_a_point(*this, axe, axe.slot());
  blink_.start(kBlinkFrames);
  play(snd_enelblancoj2);
  play(kCrySounds);
}

void Viking::hit_by(Axe& axe) {
  lose_a_point(axe);
  axe.remove();
}

void Viking::draw(Canvas& canvas) {
  if (!blink_.dibujarme) return;
  const Side& side = kVikings[slot()].side;
  if (salto && efectosalto > 0) canvas.sprite(spr_lineas_fuerza, position + side.force_lines);
  draw_self(canvas);
  draw_bar(canvas, slot(), position + side.bar, fuerza);
  if (armado) canvas.sprite(slot().sprite(kArmedIcons), position + side.icon);
}

}  // namespace kandoria::vikingos
