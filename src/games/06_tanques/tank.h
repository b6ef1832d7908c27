#pragma once

#include "games/kit/contender.h"

namespace kandoria::tanques {

class Barrel;

// Turns on the spot until its button is held, then drives and charges its gun. Every press reverses
// the turn. Shells, barrels and blasts cost a point each.
class Tank final : public Contender {
 public:
  // Any larger, and a tank that is pushed on while it fires would run into its own shell.
  static constexpr double kRadius = 40;
  // How far ahead of its middle a shell is made.
  static constexpr double kMuzzle = 45;

  // Slots 2 and 4 start facing left, however they are placed.
  Tank(Slot slot, Angle facing);

  // Its particle sprite.
  [[nodiscard]] const Sprite& scrap() const;

 private:
  void created() override;
  void removed() override;
  void held() override;
  void pressed() override;
  void released() override;
  void step() override;
  void end_step() override;
  void draw(Canvas& canvas) override;

  void turn_on_the_spot();
  void drive();
  void show_charge();
  void fire();
  void smoke_if_damaged();
  void leave_tracks();
  void shed_scraps(int count) const;
  void ram(Barrel& barrel);

  static constexpr double kRestingCharge = 15;
  static constexpr int kTrackFrames = 10;

  bool avanzando = false;            // the button is held
  Angle rotacion;                    // its turn in each idle frame
  double contador = kRestingCharge;  // the gun's charge
  int crearhuella = kTrackFrames;    // held frames until the next track marks
  int crearhumito = 0;               // the last draw for damage smoke, which 1 wins
};

// What a contact names to meet all six.
using obj_colisionador_tanques = Tank;

}  // namespace kandoria::tanques
