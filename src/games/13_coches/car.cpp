#include "games/13_coches/car.h"

#include "assets/13_coches.h"
#include "assets/effects.h"
#include "effects/solids.h"
#include "games/13_coches/track.h"

namespace kandoria::coches {
namespace {

constexpr double kBraking = 1.12;
constexpr double kOilBraking = 50;
constexpr double kRightZone = 988;
constexpr double kTopZone = 152;
constexpr double kLeftZone = 288;
constexpr double kSkidSpeed = 2;
constexpr int kSkidMarks = 20;
constexpr double kRearAxle = 15;  // behind the centre
constexpr int kCrashSoundPause = 240;

// Each car's mass follows from its force, so that all gain speed alike, up to 7.4 units a frame.
// The acceleration is also the speed at which a car crawls out of oil.
constexpr double kAcceleration = 0.6;
constexpr double kDrag = 0.075;

struct CarSlot {
  TypeName type;
  double force;
};

constexpr PerSlot<CarSlot> kCars{{
    {"obj_coche1", 50},
    {"obj_coche2", 75},
    {"obj_coche3", 75},
    {"obj_coche4", 75},
    {"obj_coche5", 75},
    {"obj_coche6", 75},
}};

// The tapered nose glances off what it meets.
Shape chassis() {
  return Shape::polygon(
      {{-35, -14}, {-27, -19}, {22, -19}, {35, -4}, {35, 4}, {22, 19}, {-27, 19}, {-35, 14}});
}

}  // namespace

Car::Car(Slot slot) : Player(kCars[slot].type, slot) {}

void Car::created() {
  Player::created();
  sprite = &slot().sprite(kCarSprites);
  add_body({.shape = chassis(),
            .mass = kCars[slot()].force / (kFramesPerSecond * kAcceleration),
            .drag = kDrag,
            .spin_drag = 0.2,
            .friction = 0,
            .bounce = 0.4});
  collides_with<obj_colisionador_autos>().then(&Car::crash);
  collides_with<Tyre>();
  collides_with<Wall>();
  senses<OilPatch>().then(&Car::slip_on_oil);
  senses<StartLine>().then(&Car::cross_start_line);
}

void Car::held() {
  if (state().juego) avanzando = comenzo = true;
}

void Car::released() {
  avanzando = false;
  stop(snd_motorauto2);
  if (speed() > kSkidSpeed) {
    play(snd_frenada_auto);
    crearhuella = kSkidMarks;
  }
}

void Car::step() {
  if (comenzo) avanzando ? drive() : coast();
  note_zones();
  if (state().sonido && state().juego) sound_engine();
  if (crearhuella > 0) lay_skid_mark();
}

void Car::coast() {
  angle += rotacion;
  velocity = velocity / kBraking;
}

void Car::drive() {
  body().fix_rotation();
  body().apply_force(polar(kCars[slot()].force, angle));
}

void Car::note_zones() {
  if (position.x > kRightZone) listoderecha = true;
  if (position.y < kTopZone) listoarriba = true;
  if (position.x < kLeftZone) listoizquierda = true;
}

void Car::sound_engine() {
  if (avanzando) {
    shift(snd_motorauto2, sndmotorauto2, snd_motorauto1, sndmotorauto);
  } else {
    shift(snd_motorauto1, sndmotorauto, snd_motorauto2, sndmotorauto2);
  }
}

// All cars share the two loops. A car ends only one that it started, and another car that needs
// that loop starts it again.
void Car::shift(const Sound& to, Voice& to_voice, const Sound& from, Voice from_voice) {
  if (!playing(to)) to_voice = loop(to);
  if (engine().audio().playing(from_voice)) stop(from);
}

void Car::lay_skid_mark() {
  create<SkidMark>(position - polar(kRearAxle, angle)).angle = angle;
  --crearhuella;
}

void Car::cross_start_line() {
  if (!listoderecha || !listoarriba || !listoizquierda) return;
  ++score();
  play(snd_recarga1j2);
  listoderecha = listoarriba = listoizquierda = false;
}

void Car::slip_on_oil() {
  velocity = velocity / kOilBraking;
  play_unless_playing(snd_oil);
}

void Car::crash() {
  if (!state().sonido || playing(snd_choque_auto)) return;
  if (puedosonar.try_start(kCrashSoundPause)) play(snd_choque_auto);
}

}  // namespace kandoria::coches
