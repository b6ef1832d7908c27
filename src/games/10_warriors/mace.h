#pragma once

#include <array>

#include "games/kit/cool_down.h"
#include "games/kit/thrown_weapon.h"

namespace kandoria::warriors {

class Warrior;

// One of the four that trail behind a mace. It touches nothing.
class ChainLink final : public Actor {
 public:
  ChainLink() : Actor("obj_eslabon_j2") {}

 private:
  void created() override;
  void removed() override;
};

// Flies off with the aim and the charge that its thrower has at that moment.
class Mace final : public ThrownWeapon {
 public:
  static constexpr double kImpulsePerCharge = 1.85;
  static constexpr double kMass = 10;  // at full charge it crosses the screen in 70 frames

  explicit Mace(Warrior& thrower);

  // Sounds, unless it has done so in the last few frames.
  void knock_on_block();

 private:
  void created() override;
  void removed() override;
  void step() override;
  void end_step() override;
  void strike_thrower(Player& thrower) override;

  void hang_chain();
  void strike(Warrior& rival);
  void knock_on_button();
  [[nodiscard]] bool far_outside() const;

  Angle aim_;
  int charge_;
  int golpes = 0;  // frames of touching a button or a block
  std::array<Ref<ChainLink>, 4> eslabon;

  CoolDown sonar{*this};  // for the knock on a block
};

// The parent of all six slots' maces.
using obj_padre_mazas = Mace;

}  // namespace kandoria::warriors
