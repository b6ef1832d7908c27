#pragma once

#include "match_frame/menu_fixture.h"

namespace kandoria {

// Wears its slot's colour and win total while that slot is in play.
class Flag final : public Fixture {
 public:
  explicit Flag(Slot slot);

 private:
  void step() override { frame = in_play() ? soy.number : 0; }
  void draw_on_screen(Canvas& canvas) override;

  [[nodiscard]] bool in_play() const { return state().jugadores >= soy.number; }

  Slot soy;
};

// Sways to either side of the angle at which it was planted.
class Grass final : public Fixture {
 public:
  explicit Grass(Angle lean);

 private:
  void created() override;
  void step() override;

  Angle anguloinicial;
  Angle angulodiferencia;
  bool sentido = false;  // the difference is falling
  Angle velocidad;
};

// Sets the tiles off from the landscape. It lies behind them in the room, and follows the view.
class DarkBand final : public Actor {
 public:
  DarkBand() : Actor("obj_negro_transparente") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;
};

}  // namespace kandoria
