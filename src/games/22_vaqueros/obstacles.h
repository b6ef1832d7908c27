#pragma once

#include "state/actor.h"

namespace kandoria::vaqueros {

class Bullet;

// Stands in the middle of the street until bullets break it.
class Obstacle : public Actor {
 protected:
  using Actor::Actor;

  void shatter(std::initializer_list<const Sprite*> pieces) const;
};

// Splits a bullet into two more, along the diagonals.
class Stone final : public Obstacle {
 public:
  Stone() : Obstacle("obj_piedraj6") {}

 private:
  void created() override;
  void split(Bullet& bullet);
};

// Turns bullets aside and wobbles, until the third one breaks it.
class Cactus final : public Obstacle {
 public:
  Cactus() : Obstacle("obj_cactusj6") {}

 private:
  void created() override;
  void removed() override;
  void step() override;

  int choques = 0;  // frames of contact with a bullet
};

class CactusAnchor final : public Actor {
 public:
  CactusAnchor() : Actor("obj_anclacactus") {}

 private:
  void created() override { add_body({.kind = BodyKind::kStatic}); }
};

class Barrel final : public Obstacle {
 public:
  Barrel() : Obstacle("obj_barrilj6") {}

 private:
  void created() override;
};

}  // namespace kandoria::vaqueros
