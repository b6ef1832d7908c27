#pragma once

#include "games/05_vikingos/axe.h"
#include "games/kit/contender.h"
#include "games/kit/hit_blink.h"

namespace kandoria::vikingos {

// Rides its platform. Holding the button charges a throw and letting go throws the axe; while the
// axe is away, a press jumps.
class Viking final : public Contender {
 public:
  static constexpr double kSoles = 46;  // below its position

  explicit Viking(Slot slot);

  [[nodiscard]] bool armed() const { return armado; }
  [[nodiscard]] double charge() const { return fuerza; }
  // Where its axe starts, and with what impulse at a given charge.
  [[nodiscard]] Vec2 hand() const;
  [[nodiscard]] Vec2 throw_impulse(double charge) const;

  void lose_a_point(const Axe& axe);

 private:
  void created() override;
  void held() override;
  void pressed() override;
  void released() override;
  void step() override;
  void animation_ended() override;
  void draw(Canvas& canvas) override;

  void join_platform();
  void land();
  void rearm();
  void hit_by(Axe& axe);

  double fuerza = 0;      // the charge
  bool masfuerza = true;  // it is rising
  bool armado = true;
  bool salto = false;   // has jumped since it last stood on its platform
  int efectosalto = 0;  // frames left for the force lines
  Joint juntaplataforma;
  Ref<Axe> arma;

  HitBlink blink_{*this};
  Alarm rearm_{*this, &Viking::rearm};
};

}  // namespace kandoria::vikingos
