#pragma once

#include "games/kit/contender.h"
#include "games/kit/zone.h"

namespace kandoria::armaduras {

class Ball;

// Stands at its side of the hall. Each ball that reaches it costs a point; a press strikes at the
// space in front of it, at most once a second.
class Armour final : public Contender {
 public:
  explicit Armour(Slot slot);

  [[nodiscard]] bool charged() const { return puedoatacar >= kFullCharge; }

 private:
  static constexpr int kFullCharge = 120;

  void created() override;
  void pressed() override;
  void step() override;
  void animation_ended() override;
  void draw(Canvas& canvas) override;

  void take_hit(const Ball& ball);
  void stand_guard();

  int puedoatacar = kFullCharge;

  Alarm recover_{*this, &Armour::stand_guard};
};

// The reach of a strike, which sends back any ball for as long as it lasts.
class StrikeBox final : public Zone {
 public:
  explicit StrikeBox(Slot striker);

  [[nodiscard]] Slot striker() const { return striker_; }

 private:
  void created() override;

  Slot striker_;
  Alarm expiry_{*this, &Instance::remove};
};

}  // namespace kandoria::armaduras
