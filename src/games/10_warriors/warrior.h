#pragma once

#include "games/10_warriors/mace.h"
#include "games/kit/contender.h"
#include "games/kit/hit_blink.h"

namespace kandoria::warriors {

// Stands still and swings its mace around itself. Holding the button stops the swing and charges;
// letting go throws the mace where it points.
class Warrior final : public Contender {
 public:
  static constexpr double kSoles = 50;  // below its position
  static constexpr double kReach = 74;  // from its position to the head of its mace
  static constexpr int kChargeStep = 5;
  static constexpr int kFullCharge = 100;

  explicit Warrior(Slot slot);

  [[nodiscard]] bool armed() const { return listo; }
  [[nodiscard]] int charge() const { return fuerza; }
  [[nodiscard]] Angle aim() const { return rotacion; }
  [[nodiscard]] Angle swing() const;  // each frame

  void lose_a_point(const Mace& mace);

 private:
  void created() override;
  void held() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void change_expression();
  void shut_eyes();
  void open_eyes();

  Angle rotacion;
  int fuerza = 0;     // the charge
  bool rotar = true;  // the swing runs
  bool listo = true;  // it holds its mace
  double subim = 0;   // the frame of the mace in its hand
  Ref<Mace> thrown_;

  HitBlink blink_{*this};
  Alarm expression_{*this, &Warrior::change_expression};
  Alarm shut_eyes_{*this, &Warrior::shut_eyes};
  Alarm open_eyes_{*this, &Warrior::open_eyes};
};

}  // namespace kandoria::warriors
