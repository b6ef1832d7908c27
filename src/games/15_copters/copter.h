#pragma once

#include "games/15_copters/board.h"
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
  void sound_engine();
  void sound_crash();

  Ref<Board> tabla;
  bool avanzando = false;    // the button is held
  double sonarmotor = 0;     // frames until the engine may sound again
  bool sonarunavez = false;  // its first flight has yet to sound
  bool sonarchoque = true;   // the next crash sounds
  int atorado = 0;           // frames spent at rest by a side edge
  double rotor_frame_ = 0;

  Alarm rearm_crash_{*this, [this] { sonarchoque = true; }};
};

// The parent of the six copter types.
using obj_colisionador_copters = Copter;

}  // namespace kandoria::copters
