#pragma once

#include <vector>

#include "games/kit/thrown_weapon.h"

namespace kandoria::vikingos {

class Viking;

// Bounces off rocks, cliffs and buttons until it wears out, and shatters on a viking or an axe.
class Axe final : public ThrownWeapon {
 public:
  static constexpr double kMass = 0.08;  // a full charge carries it across the screen
  static constexpr double kRadius = 22;
  static constexpr double kTorque = 3;

  explicit Axe(Viking& thrower);

  // Whether it was let go inside or close beside this viking, riding past the thrower, and has not
  // yet been seen flying, or was inside the viking by then and has not yet come out of it: it
  // passes through, as it passes through its own thrower, and can strike it after that. One still
  // inside the viking a sixth of a second after it was let go shatters against it.
  [[nodiscard]] bool passing_through(const Player& viking) const;

 private:
  void created() override;
  void removed() override;
  void step() override;
  void strike_thrower(Player& thrower) override;

  [[nodiscard]] bool beside(const Player& viking) const;
  void bounce(const Sound& knock);
  void clash_with(Axe& other);

  int golpes = 0;  // frames of touching what it bounces off
  // A viking that the axe was let go inside or beside, and how many frames it flies through it.
  struct Passing {
    Ref<Player> rider;
    int frames;
  };
  std::vector<Passing> let_go_beside_;
};

}  // namespace kandoria::vikingos
