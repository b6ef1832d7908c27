/*
 * Gives the things on the track their looks and bodies. Tyres and oil are static, while cones have
 * mass and drag and so can be knocked about. Oil and cars never call each other: a car that slips
 * starts the oil sound, and the patches spatter while it plays.
 */
#include "games/13_coches/track.h"

#include "assets/13_coches.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/13_coches/car.h"

namespace kandoria::coches {
namespace {

constexpr double kTyreRadius = 19;
constexpr double kConeRadius = 12;
constexpr double kOilRadius = 16;  // the deep middle of the patch: a graze of its rim is forgiven
constexpr double kSkidMarkAlpha = 0.4;
constexpr double kSkidMarkFade = 0.02;

}  // namespace

void StartLine::created() {
  sprite = &spr_sensor_partida;
  depth = layer::kScenery;
}

void Tyre::created() {
  sprite = &spr_rueda;
  frame = random().whole(0, 1);
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(kTyreRadius), .bounce = 0.7});
}

void Cone::created() {
  sprite = &spr_cono;
  add_body({.shape = Shape::circle(kConeRadius),
            .mass = 0.25,
            .drag = 0.07,
            .spin_drag = 0.07,
            .bounce = 0.5});
  collides_with<Tyre>();
  collides_with<Car>();
  collides_with<Cone>();
  collides_with<Wall>();
}

void ConeSpawner::created() {
  create<Cone>(position);
  remove();
}

void OilPatch::created() {
  sprite = &spr_mancha_aceite;
  depth = layer::kDecals;
  angle = random().angle();
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(kOilRadius)});
}

void OilPatch::step() {
  // Silence refills the count and sound spends it, one drop a step, so a playing longer than 20
  // steps spatters no more after the twentieth drop. Without a silent step between two playings
  // there is no refill.
  if (!playing(snd_oil)) {
    particulas = kDropsPerSpatter;
  } else if (particulas > 0) {
    create<Particle>(position, obj_particulaslentas, spr_part_negra).depth = 0;
    --particulas;
  }
}

void SkidMark::created() {
  sprite = &spr_huella_coche;
  depth = layer::kDecals;
  alpha = kSkidMarkAlpha;
}

void SkidMark::step() { fade_out(kSkidMarkFade); }

}  // namespace kandoria::coches
