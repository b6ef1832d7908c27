#pragma once

#include "games/15_copters/board.h"
#include "games/kit/cool_down.h"
#include "games/kit/engine_roar.h"
#include "games/kit/player.h"

namespace kandoria::copters {

// Climbs forward while its button is held, and sinks when it is let go. It flies one way only, and
// comes back in behind itself.
class Copter final : public Player {
 public:
  static constexpr double kRopeLength = 64;
  static constexpr double kSkidHeight = 14;  // of its position above what it stands on

  explicit Copter(Slot slot);

  [[nodiscard]] Board* board() const { return tabla.get(); }

 private:
  void created() override;
  void held() override { avanzando = true; }
  void released() override { avanzando = false; }
  void step() override;
  void end_step() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] Angle thrust_angle() const { return slot().on_left() ? 45_deg : 135_deg; }
  void cross_screen_edges();
  void thrust();
  void sound_crash();

  Ref<Board> tabla;
  EngineRoar roar_;
  bool avanzando = false;  // the button is held
  int atorado = 0;         // frames spent at rest by a side edge
  double rotor_frame_ = 0;

  CoolDown sonarchoque{*this};  // of a crash's sound
};

// The parent of the six copter types.
using obj_colisionador_copters = Copter;

}  // namespace kandoria::copters
