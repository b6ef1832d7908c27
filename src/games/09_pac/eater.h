#pragma once

#include "games/kit/cool_down.h"
#include "games/kit/gait.h"
#include "games/kit/player.h"

namespace kandoria::pac {

// A beetle that turns on the spot until its button is held, then runs and chomps. A power-up makes
// it fast and a bomb makes it slow, each for a time of its own.
class Eater final : public Player {
 public:
  static constexpr double kRadius = 32;

  Eater(Slot slot, Angle facing);

  [[nodiscard]] Angle front() const { return gait_.front(); }
  [[nodiscard]] bool dazed() const { return explotado; }
  [[nodiscard]] bool boosted() const { return velocidad == kBoostedForce; }
  void boost();

 private:
  static constexpr double kNormalForce = 150;
  static constexpr double kBoostedForce = 350;

  void created() override;
  void held() override;
  void released() override { avanzando = sonar = false; }
  void step() override;
  void end_step() override;
  void draw(Canvas& canvas) override;

  void leave_trail();
  void throw_sparks();
  void chomp();
  void bump();
  void daze();
  void groan();
  void await_blink();
  void blink();
  void open_eyes();

  bool avanzando = false;           // the button is held
  double velocidad = kNormalForce;  // the force with which it runs
  bool explotado = false;           // dazed by a bomb
  bool sonar = false;               // its chomp sounds

  Gait gait_{*this, !slot().on_left()};
  Alarm chomp_{*this, &Eater::chomp};
  Alarm boost_end_{*this, [this] { velocidad = kNormalForce; }};
  Alarm daze_end_{*this, [this] { explotado = false; }};
  Alarm groan_{*this, &Eater::groan};
  CoolDown sonarimp{*this};  // of a bump's sound
  Alarm blink_{*this, &Eater::blink};
  Alarm blink_end_{*this, &Eater::open_eyes};
};

// The parent of the six eaters' types: a contact with it is a contact with any of them.
using obj_colisionador_pac = Eater;

}  // namespace kandoria::pac
