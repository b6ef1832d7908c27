#pragma once

#include "games/kit/contender.h"

namespace kandoria::arqueros {

// Stands still while its bow turns without a stop. Holding the button draws the bow, and letting
// go shoots wherever it points by then.
class Archer final : public Contender {
 public:
  static constexpr double kSoles = 46;  // below its position
  static constexpr double kReach = 73;  // from its position to where an arrow starts
  static constexpr double kImpulsePerCharge = kReach / 3000 / 2.5;
  static constexpr int kChargeStep = 2;  // each frame
  static constexpr int kFullCharge = 100;

  explicit Archer(Slot slot);

  [[nodiscard]] int charge() const { return fuerza; }
  [[nodiscard]] Angle aim() const;
  [[nodiscard]] Angle turn() const;  // each frame

 private:
  void created() override;
  void held() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] bool drawn() const;
  void shoot();

  Angle rotacionarco;
  int fuerza = 0;              // the charge
  double cambiarsubim = 0;     // how far the bow is drawn, in frames of its sprite
  bool puedesonararco = true;  // the bow has yet to creak in this charge
};

}  // namespace kandoria::arqueros
