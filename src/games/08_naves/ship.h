#pragma once

#include "games/kit/contender.h"
#include "games/kit/twin_gun.h"

namespace kandoria::naves {

class WeaponPickup;

// Turns on the spot until its button is held, then thrusts. It comes back in at the opposite edge,
// fires while a pickup's time lasts, and is out at the fourth hit.
class Ship final : public Contender {
 public:
  Ship(Slot slot, Angle facing);

  [[nodiscard]] bool armed() const { return gun_.armed(); }

 private:
  void created() override;
  void removed() override;
  void held() override;
  void pressed() override;
  void released() override { avanzando = false; }
  void step() override;
  void outside_room() override;
  void draw(Canvas& canvas) override;

  void thrust();
  void take(WeaponPickup& pickup);
  void fire_volley();
  void flicker_flame();
  void drop_puff();

  TwinGun gun_;
  bool avanzando = false;  // the button is held
  int imaindexfuego = 0;   // the flame's frame
  int varfuego = 10;       // frames until the flame's next

  Alarm volley_{*this, &Ship::fire_volley};
  Alarm flame_{*this, &Ship::flicker_flame};
  Alarm exhaust_{*this, &Ship::drop_puff};
};

// The six ships, as whatever touches them knows them.
using obj_colisionador_naves = Ship;

}  // namespace kandoria::naves
