#pragma once

#include <optional>

#include "games/kit/player.h"

namespace kandoria::golf {

class Ball;

// Stands at its tee. Holding its button charges the power, and its ball takes the shot from there.
class Golfer final : public Player {
 public:
  explicit Golfer(Slot slot);

  // From a golfer to its tee point.
  [[nodiscard]] static Vec2 tee_offset(Slot slot) { return {29 * slot.inward(), 33}; }
  [[nodiscard]] Vec2 tee() const { return position + tee_offset(slot()); }
  [[nodiscard]] int power() const { return fuerza; }
  // Where its first ball stood, once it has had one.
  [[nodiscard]] std::optional<Vec2> ball_start() const { return inibola; }

  void address();
  void wind_up() { animation_speed = 1; }
  void swing();

 private:
  static constexpr int kLeastPower = 16;

  void created() override;
  void held() override;
  void released() override;
  void step() override;
  void animation_ended() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] bool swinging() const;
  void end_swing();
  void relax();

  int fuerza = kLeastPower;
  bool aumentar = true;  // the power is rising
  std::optional<Vec2> inibola;
  Ref<Ball> bolacerca;  // the ball nearest to the tee when the button was last held

  Alarm reset_power_{*this, [this] { fuerza = kLeastPower; }};
  Alarm end_swing_{*this, &Golfer::end_swing};
  Alarm relax_{*this, &Golfer::relax};
};

}  // namespace kandoria::golf
