#pragma once

#include "state/actor.h"

namespace kandoria::arqueros {

class Archer;

// Turns to follow its arc, and sticks in the first wall or archer that it meets, its own included.
class Arrow final : public Actor {
 public:
  static constexpr double kMass = 0.044;  // a full charge carries it across the screen

  explicit Arrow(Slot slot);

  [[nodiscard]] bool stuck() const { return clavada; }

 private:
  void created() override;
  void step() override;
  void outside_room() override;
  void draw(Canvas& canvas) override;

  void stick_in(Instance& holder);
  void strike_wall(Instance& wall);
  void strike(Archer& archer);
  void drip();

  Slot slot_;
  bool dibujarme = false;
  bool clavada = false;         // it is stuck, and harmless from then on
  bool clavadaenemigo = false;  // in an archer
  bool destruirme = false;      // it is fading
  bool rebote = false;          // it has knocked

  Alarm show_{*this, [this] { dibujarme = true; }};
  Alarm drip_{*this, &Arrow::drip};
  Alarm fade_{*this, [this] { destruirme = true; }};
};

// The parent of all six slots' arrows.
using obj_colisionador_flecha = Arrow;

}  // namespace kandoria::arqueros
