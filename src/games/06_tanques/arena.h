#pragma once

#include "games/kit/solid_prop.h"

namespace kandoria::tanques {

// Stops a tank, and does it no harm.
class Obstacle : public SolidProp {
 protected:
  using SolidProp::SolidProp;
};

class Rock final : public Obstacle {
 public:
  Rock();
};

class Block final : public Obstacle {
 public:
  Block();
};

// Swallows shells.
class Bush final : public Obstacle {
 public:
  Bush();
};

// Shells fly over it.
class IceHole final : public Obstacle {
 public:
  IceHole();
};

// Smokes from its stovepipe.
class Hut final : public Obstacle {
 public:
  Hut();

 private:
  void created() override;
  void smoke();

  Alarm smoke_{*this, &Hut::smoke};
};

// Explodes when it is removed: by a shell, by a tank or by an explosion nearby.
class Barrel final : public SolidProp {
 public:
  static constexpr double kRadius = 21;

  Barrel();

 private:
  void removed() override;
  void step() override;
};

}  // namespace kandoria::tanques
