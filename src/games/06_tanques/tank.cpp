/*
 * Drives a tank from one button: it turns while idle, and while held it moves and charges until
 * the gun goes off by itself. held() and released() set avanzando and contador, which step() then
 * acts on during play. Driving shifts the position directly, while recoil, shell hits and blasts
 * work through the body's velocity, so a tank can be pushed as it drives.
 */
#include "games/06_tanques/tank.h"

#include <array>

#include "assets/06_tanques.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/06_tanques/arena.h"
#include "games/06_tanques/shell.h"
#include "games/06_tanques/traces.h"
#include "games/kit/blast_rule.h"
#include "games/kit/ledger.h"
#include "games/kit/shadow.h"
#include "match_frame/player_button.h"

namespace kandoria::tanques {
namespace {

constexpr int kStartDelay = 5;
constexpr double kDriveStep = 3;
constexpr double kIdleBraking = 1.2;
constexpr double kChargePerFrame = 0.5;
constexpr double kNearlyCharged = 25;
constexpr double kFullCharge = 30;
constexpr double kRecoil = 30;
constexpr double kBlastImpulse = 100;
constexpr double kBarrelImpulse = 500;
constexpr std::array kSmokeOdds{50, 30, 10};  // one puff in so many frames, by points lost
constexpr double kSmokeSpread = 25;
constexpr double kTrackDistance = 20;
constexpr int kWreckExplosions = 3;
constexpr double kWreckSpread = 16;
constexpr Vec2 kShadowOffset{5, 7};

// The recoil sets a driving tank back 12 units, a blast 40 and a rammed barrel about 120.
constexpr double kMass = 20;
constexpr double kDrag = 0.11;
constexpr double kTopSpeed = 15;

struct TankSlot {
  TypeName type;
  Angle first_turn;
  bool faces_left;
  const Sprite* scrap;
};

constexpr PerSlot<TankSlot> kTanks{{
    {"obj_jugador1j7", 4_deg, false, &spr_part_roja},
    {"obj_jugador2j7", -4_deg, true, &spr_part_azul},
    {"obj_jugador3j7", 4_deg, false, &spr_part_verde},
    {"obj_jugador4j7", -4_deg, true, &spr_part_amarilla},
    {"obj_jugador5j7", 4_deg, false, &spr_part_naranja},
    {"obj_jugador6j7", 4_deg, false, &spr_part_violeta},
}};

}  // namespace

Tank::Tank(Slot slot, Angle facing)
    : Contender(kTanks[slot].type, slot, kStartDelay), rotacion(kTanks[slot].first_turn) {
  angle = kTanks[slot].faces_left ? 180_deg : facing;
}

const Sprite& Tank::scrap() const { return *kTanks[slot()].scrap; }

void Tank::created() {
  Contender::created();
  sprite = &slot().sprite(kTankSprites);
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = kDrag,
            .friction = 0,
            .top_speed = kTopSpeed});
  collides_with<obj_colisionador_tanques>();
  collides_with<Obstacle>();
  collides_with<Wall>();
  collides_with<PlayerButton>();
  collides_with<Barrel>().then(&Tank::ram);
  // Shell::hit takes the point and gives the push; this side adds only the scraps.
  senses<Shell>().then([this] { shed_scraps(20); });
}

void Tank::removed() {
  shed_scraps(50);
  play(snd_explo8bit);
  for (int i = 0; i < kWreckExplosions; ++i)
    create<Explosion>(random().point_near(position, kWreckSpread));
}

void Tank::held() {
  if (!state().juego) return;
  avanzando = true;
  // From the resting 15, a shot takes 30 held frames. After it the charge starts at 0, so the next
  // takes 60 with the button down, but letting go brings it straight back to 15.
  contador += kChargePerFrame;
  animation_speed = 0.2;
  // The count carries over a release, so short drives add up to the next pair of marks.
  if (--crearhuella <= 0) leave_tracks();
}

void Tank::pressed() {
  if (state().juego) rotacion = -rotacion;
}

void Tank::released() {
  if (!state().juego) return;
  avanzando = false;
  contador = kRestingCharge;
  animation_speed = 0;
}

void Tank::step() {
  if (!state().juego) {
    // released() does nothing outside play, so without this a tank whose button was let go then
    // would drive off once play resumed.
    avanzando = false;
    return;
  }
  avanzando ? drive() : turn_on_the_spot();
  show_charge();
  if (contador >= kFullCharge) fire();
  smoke_if_damaged();
  if (out_of_lives()) knock_out();
  win_if_last_one_standing();
}

void Tank::end_step() {
  if (const Blast* blast = blast_hurting<Explosion>(*this)) {
    cost_a_point(*this, *blast, kNobody);
    throw_back(*this, blast->position, kBlastImpulse);
  }
}

void Tank::draw(Canvas& canvas) {
  draw_with_shadow(canvas, *this, spr_sombratanque, kShadowOffset);
}

void Tank::turn_on_the_spot() {
  angle += rotacion;
  // On top of the drag, this cuts a leftover velocity of 6 to 5, then to about 4.2.
  velocity = velocity / kIdleBraking;
}

void Tank::drive() {
  body().fix_rotation();
  position += polar(kDriveStep, angle);
}

void Tank::show_charge() {
  // From rest, frame 1 shows with the first held frame and frame 2 at a charge of 25, 20 frames
  // in. After a shot, frame 0 stays until the charge passes 15 again.
  frame = contador >= kNearlyCharged ? 2 : (contador > kRestingCharge ? 1 : 0);
}

void Tank::fire() {
  auto& shell = create<Shell>(position + polar(kMuzzle, angle), angle, slot());
  shell.body().apply_impulse(polar(Shell::kImpulse, angle));
  body().apply_impulse(-polar(kRecoil, angle));
  contador = 0;
}

void Tank::smoke_if_damaged() {
  // Scores of -1, -2 and -3 pick 50, 30 and 10. The array ends there, so out_of_lives() has to
  // hold from -4 down to keep the index inside it.
  if (score() < 0 && !out_of_lives()) crearhumito = random().rounded(0, kSmokeOdds[-score() - 1]);
  if (crearhumito != 1) return;
  auto& puff = create<SmokePuff>(random().point_near(position, kSmokeSpread));
  puff.set_scale(random().real(0.1, 0.3));
}

void Tank::leave_tracks() {
  // At 135 degrees either way, the marks lie about 14 units behind the middle and 14 to each side.
  for (const Angle side : {135_deg, -135_deg}) {
    create<TrackMark>(position + polar(kTrackDistance, angle + side)).angle = angle;
  }
  crearhuella = kTrackFrames;
}

void Tank::shed_scraps(int count) const {
  burst(room(), obj_particulas, count, sprite_area(), {&scrap(), &spr_part_humo2, &spr_part_humo1});
}

void Tank::ram(Barrel& barrel) {
  cost_a_point(*this, barrel, kNobody);
  // An impulse of 500 on a mass of 20 would give a speed of 25, which the body's top speed holds
  // to 15.
  throw_back(*this, barrel.position, kBarrelImpulse);
  barrel.remove();
}

}  // namespace kandoria::tanques
