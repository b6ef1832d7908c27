#pragma once

#include "games/kit/contender.h"
#include "games/kit/cool_down.h"
#include "games/kit/engine_roar.h"
#include "games/kit/hit_blink.h"

namespace kandoria::aviones {

class AmmunitionBox;

// Climbs and drives forward while its button is held, and sinks when it is let go. It fires while
// a box's ammunition lasts, and is out at the tenth hit.
class Plane final : public Contender {
 public:
  static constexpr double kWheelDepth = 36;  // below its centre

  explicit Plane(Slot slot);

  [[nodiscard]] int health() const { return vida; }
  [[nodiscard]] bool armed() const { return disparando; }
  [[nodiscard]] Angle nose() const;

 private:
  void created() override;
  void removed() override;
  void held() override;
  void released() override { avanzando = false; }
  void step() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] Angle above_nose(Angle by) const;
  void fly(Vec2 flight);
  void cross_the_edges();
  void take(AmmunitionBox& box);
  void fire();
  void hit_by(Instance& bullet);
  void shed(int pieces, Slot first_colour, Slot second_colour) const;
  void sound_impact();
  void sound_knock();

  int vida = 100;
  EngineRoar roar_;
  bool avanzando = false;  // the button is held
  bool disparando = false;

  // The clock comes first, so that the last frame of an arming still fires.
  Alarm firing_clock_{*this, &Plane::fire};
  Alarm end_of_arming_{*this, [this] { disparando = false; }};
  Alarm early_disarm_{*this, [this] { disparando = false; }};
  CoolDown puedosonartecho{*this};    // of the sound of a knock on the ceiling or a button
  CoolDown puedosonarimpacto{*this};  // and of an impact with a plane
  HitBlink blink_{*this};
};

// The six planes, as whatever touches them knows them.
using obj_colisionador_aviones = Plane;

}  // namespace kandoria::aviones
