#pragma once

#include <initializer_list>

#include "state/actor.h"

namespace kandoria {

struct ParticleKind {
  TypeName type;
  double fade = 0;     // alpha lost each frame
  double impulse = 0;  // none makes it a plain sprite that stays where it is made
  double speed = 0;    // what that impulse gives it
  Range scale{1, 1};
  bool turned = false;  // starts at a random angle
  bool ends_outside = false;
};

inline constexpr ParticleKind obj_particulas{"obj_particulas", 0.04, 2, 6, {0.7, 1}, true};
inline constexpr ParticleKind obj_particulasfondo{"obj_particulasfondo", 0.04, 1, 4.5};
inline constexpr ParticleKind obj_particulaslentas{"obj_particulaslentas", 0.04, 0.2, 3};
inline constexpr ParticleKind obj_particulasmaslentas{"obj_particulasmaslentas", 0.04, 0.02, 2};
inline constexpr ParticleKind obj_particulaclasica{
    "obj_particulaclasica", 0.02, 0.01, 1.5, {1, 1}, true, true};
inline constexpr ParticleKind obj_particulas_sinf_menor{
    .type = "obj_particulas_sinf_menor", .fade = 0.08, .scale = {0.1, 1}, .turned = true};
inline constexpr ParticleKind obj_particulas_sinfisica{
    .type = "obj_particulas_sinfisica", .fade = 0.08, .scale = {0.1, 1.5}, .turned = true};

// A scrap that flies off, or a spark that stays, and fades. It touches nothing.
class Particle final : public Actor {
 public:
  Particle(const ParticleKind& kind, const Sprite& picture) : Actor(kind.type), kind_(kind) {
    sprite = &picture;
  }

 private:
  void created() override;
  void step() override { fade_out(kind_.fade); }
  void outside_room() override;

  const ParticleKind& kind_;
};

// Makes particles at random points of the area, each with one of the sprites picked at random.
void burst(Room& room, const ParticleKind& kind, int count, const Rect& area,
           std::initializer_list<const Sprite*> sprites);

// Is flung upward and never fades.
class DeathDebris final : public Actor {
 public:
  DeathDebris() : Actor("obj_particula_muerte") {}

 private:
  void created() override;
};

class RisingParticle final : public Actor {
 public:
  RisingParticle() : Actor("obj_particula_sube") {}

 private:
  void created() override;
  void step() override;
};

// Touches only its own kind.
class ShotParticle final : public Actor {
 public:
  ShotParticle() : Actor("obj_particulas_tiro") {}

 private:
  void created() override;
  void step() override;
};

// Rises from lava.
class Ember final : public Actor {
 public:
  Ember() : Actor("obj_lava_sube") {}

 private:
  void created() override;
  void step() override;
};

}  // namespace kandoria
