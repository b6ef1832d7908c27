#pragma once

#include "games/kit/contender.h"
#include "games/kit/gait.h"

namespace kandoria::sumo {

// Turns on the spot until its button is held, then walks. Two that touch lock together, and each
// press shoves the pair. Whoever touches the ring's edge is out.
class Wrestler final : public Contender {
 public:
  static constexpr double kRadius = 40;

  Wrestler(Slot slot, Angle facing);

  [[nodiscard]] Angle front() const { return gait_.front(); }
  [[nodiscard]] bool locked() const { return static_cast<bool>(pegado); }
  [[nodiscard]] bool out() const { return casimuerto; }

 private:
  void created() override;
  void removed() override { unlock(); }
  void held() override;
  void pressed() override;
  void released() override { avanzando = false; }
  void step() override;
  void draw(Canvas& canvas) override;

  void turn_on_the_spot();
  void lock_with(Wrestler& partner);
  void unlock();
  void step_out();
  void blink();
  void leave_the_ring();
  void take_the_win();

  bool avanzando = false;   // the button is held
  bool casimuerto = false;  // it has touched the edge, and waits for its knock-out
  bool dibujarme = true;
  Ref<Wrestler> pegado;  // the wrestler it is locked to
  Joint unidos;          // their lock, which both hold

  Gait gait_{*this, slot().even()};
  Alarm blink_{*this, &Wrestler::blink};
  Alarm knock_out_{*this, &Wrestler::leave_the_ring};
};

}  // namespace kandoria::sumo
