#pragma once

#include "runtime/particle_system.h"
#include "state/actor.h"

namespace kandoria {

// Lives for the whole run, and gives every room a fresh system for its confetti.
class ConfettiController final : public Actor {
 public:
  ConfettiController() : Actor("DemoControl") { persistent = true; }

  Ref<ParticleSystem> particles;

 private:
  void room_started() override;
};

// Bursts this many pieces at each of seven points above the screen.
void shower_confetti(Room& room, int count);

// A shower of instances that fall in front of the screen, whatever the view shows.
class FallingConfetti final : public Actor {
 public:
  FallingConfetti() : Actor("obj_control_conf_ever") {}

 private:
  void created() override;
  void scatter(int count, double top, double bottom);

  Alarm second_wave_{*this, [this] { scatter(25, -150, 0); }};
};

class ConfettiPiece final : public Actor {
 public:
  ConfettiPiece() : Actor("obj_part_ever") {}

 private:
  void created() override;
  void step() override;
  void draw(Canvas& /*canvas*/) override {}
  void draw_on_screen(Canvas& canvas) override { draw_self(canvas); }

  Angle rotar;
  double vel_fall = 0;
  int desaparecer = 0;  // frames until it starts to fade
};

}  // namespace kandoria
