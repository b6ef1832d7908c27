#include "games/14_bumpers/bumper.h"

#include "assets/14_bumpers.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/14_bumpers/pickups.h"
#include "games/14_bumpers/shot.h"
#include "games/kit/speed_limit.h"
#include "match_frame/player_button.h"

namespace kandoria::bumpers {
namespace {

constexpr int kStartDelay = 10;
constexpr double kIdleTurn = 4;  // clockwise
constexpr double kPushForce = 20;
constexpr double kSpeedLimit = 10;
constexpr double kSparkReach = 30;
constexpr int kFirstVolley = 10;
constexpr int kVolleyFrames = 15;

// It drives at nearly 8 units a frame, and a ram at that speed is worth two car lengths.
constexpr double kMass = 1.3;
constexpr double kDrag = 0.032;
constexpr double kSpinDrag = 0.15;
constexpr double kBounce = 0.9;

// Its ends are round and slippery, so that it slides off whatever it is driven against.
constexpr double kWidth = 72;
constexpr double kStraight = 30;  // the length of its sides

struct BumperSlot {
  TypeName type;
  const Sound* motor;
  double muzzle_distance;
};

constexpr PerSlot<BumperSlot> kBumpers{{
    {"obj_jugador1j8_new", &snd_imp_bumpers1, 40},
    {"obj_jugador2j8_new", &snd_imp_bumpers2, 80},
    {"obj_jugador3j8_new", &snd_imp_bumpers1, 80},
    {"obj_jugador4j8_new", &snd_imp_bumpers2, 80},
    {"obj_jugador5j8_new", &snd_imp_bumpers1, 80},
    {"obj_jugador6j8_new", &snd_imp_bumpers2, 80},
}};

}  // namespace

Bumper::Bumper(Slot slot, Angle facing)
    : Contender(kBumpers[slot].type, slot, kStartDelay),
      gun_(*this, kBumpers[slot].muzzle_distance, Shot::kImpulse) {
  angle = facing;
}

void Bumper::created() {
  Contender::created();
  sprite = &slot().sprite(kBumperSprites);
  solid = true;
  add_body({.shape = Shape::line({{-kStraight / 2, 0}, {kStraight / 2, 0}}, kWidth),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = kSpinDrag,
            .friction = 0,
            .bounce = kBounce});
  collides_with<obj_colisionador_bumpers>();
  collides_with<Shot>().only_if([this](const Shot& shot) { return !shot.leaving(slot()); });
  collides_with<PlayerButton>().then([this] { play_unless_playing(snd_caepelota); });
  senses<WeaponPickup>().then(&Bumper::take);
  volley_.set(kFirstVolley);
}

void Bumper::removed() { play(snd_error); }

void Bumper::held() {
  if (state().juego) avanzando = true;
}

void Bumper::pressed() {
  if (state().juego) play(*kBumpers[slot()].motor);
}

void Bumper::step() {
  avanzando ? push() : turn_on_the_spot();
  velocity = limited_per_axis(velocity, kSpeedLimit);
  gun_.run_down();
  win_if_last_one_standing();
}

// When the last two go in the same frame, the one removed last wins.
void Bumper::outside_room() {
  knock_out();
  win_if_last_one_standing();
}

void Bumper::end_step() {
  if (!state().juego) velocity = {};
}

void Bumper::turn_on_the_spot() {
  body().fix_rotation(false);
  body().rotate(kIdleTurn);
  for (const Sprite* other : {&spr_part_humo1, &slot().sprite(kColourParticles)}) {
    const Vec2 at = random().point_near(position, kSparkReach);
    auto& spark =
        create<Particle>(at, obj_particulas_sinfisica, *random().pick({&spr_part_neutra, other}));
    spark.depth = depth + 1;  // from under the car, so that its driver and its nose stay clear
  }
}

void Bumper::push() {
  body().fix_rotation();
  body().apply_force(polar(kPushForce, angle));
}

void Bumper::take(WeaponPickup& pickup) {
  gun_.arm();
  pickup.remove();
  play(snd_armado2j6);
}

void Bumper::fire_volley() {
  gun_.fire_if_armed<Shot>();
  volley_.set(kVolleyFrames);
}

}  // namespace kandoria::bumpers
