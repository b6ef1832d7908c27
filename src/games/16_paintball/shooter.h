#pragma once

#include "effects/animations.h"
#include "games/kit/contender.h"
#include "games/kit/cool_down.h"
#include "games/kit/hit_blink.h"

namespace kandoria::paintball {

// Turns on the spot until its button is held, then walks. Every press fires a ball. Balls, blasts
// and poison cost a point each.
class Shooter final : public Contender {
 public:
  static constexpr double kRadius = 33;

  Shooter(Slot slot, Angle facing);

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
  void walk();
  void drag_feet();
  void footstep();
  void flinch();
  void suffer(const Blast* blast, double impulse);
  void breathe_poison();
  void lose_point(const Instance& cause);
  void kick_up_dirt();

  static constexpr int kDirtFrames = 15;

  bool avanzando = false;         // the button is held
  bool sonar;                     // its footsteps click
  int creartierra = kDirtFrames;  // frames of movement until the next dirt splash

  Alarm footstep_{*this, &Shooter::footstep};
  HitBlink blink_{*this};
  Alarm reappear_{*this, [this] { visible = true; }};
  CoolDown melastima{*this};  // of the poison's harm
};

// What a contact names to meet all six.
using obj_colisionador_paint = Shooter;

}  // namespace kandoria::paintball
