#pragma once

#include "effects/animations.h"
#include "games/kit/solid_prop.h"

namespace kandoria::paintball {

// Blows up when a ball touches it or an explosion comes near.
class Barrel : public SolidProp {
 protected:
  Barrel(TypeName type, const Sprite& picture);

 private:
  void created() override;
  void step() override;
};

class RedBarrel final : public Barrel {
 public:
  RedBarrel();

 private:
  void removed() override;
};

// Its blast is weaker, but it leaves poison behind.
class BlueBarrel final : public Barrel {
 public:
  BlueBarrel();

 private:
  void removed() override;
};

// A burst barrel in its puddle, which stays for the rest of the match.
class PoisonSource final : public SolidProp {
 public:
  static constexpr double kReach = 64;  // from its centre to a player's box

  PoisonSource();

 private:
  void created() override;
  void smoke();

  Alarm smoke_{*this, &PoisonSource::smoke};
};

class ToxicSmoke final : public OneShot {
 public:
  ToxicSmoke();
};

}  // namespace kandoria::paintball
