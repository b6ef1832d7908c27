#pragma once

#include "games/kit/contender.h"
#include "games/kit/twin_gun.h"

namespace kandoria::bumpers {

class WeaponPickup;

// Turns on the spot until its button is held, then drives. Nothing hurts it: it is out once it has
// been shoved, shot or driven wholly off the screen.
class Bumper final : public Contender {
 public:
  Bumper(Slot slot, Angle facing);

  [[nodiscard]] bool armed() const { return gun_.armed(); }

 private:
  void created() override;
  void removed() override;
  void held() override;
  void pressed() override;
  void released() override { avanzando = false; }
  void step() override;
  void outside_room() override;
  void end_step() override;

  void turn_on_the_spot();
  void push();
  void take(WeaponPickup& pickup);
  void fire_volley();

  TwinGun gun_;
  bool avanzando = false;  // the button is held

  Alarm volley_{*this, &Bumper::fire_volley};
};

// The six bumpers, as whatever touches them knows them.
using obj_colisionador_bumpers = Bumper;

}  // namespace kandoria::bumpers
