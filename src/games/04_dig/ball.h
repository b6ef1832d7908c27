#pragma once

#include "games/kit/zone.h"

namespace kandoria::dig {

// Waits under the roof, drops on its mole without warning, and is winched up again.
class Ball final : public Actor {
 public:
  static constexpr double kRadius = 50;
  static constexpr int kDepth = 2;

  explicit Ball(Slot slot);

  [[nodiscard]] Slot slot() const { return slot_; }

  bool puedolastimar = true;  // it has not hurt its mole since it was last at the top

 private:
  enum class Motion { kAtRest, kDropping, kClimbing };

  void created() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void work();
  void sink();
  void reach_top();
  void reach_bottom();
  void tick();

  Slot slot_;
  Motion movimiento = Motion::kAtRest;
  double variablebajar = 0;  // the speed of the next drop
  double tiempobajar = 0;    // counts down to it
  bool puedosonarcaida = true;

  Alarm tick_{*this, &Ball::tick};
};

// The unseen strips that a ball turns back at.
inline constexpr Vec2 kSensorSize{40, 2};

class UpperSensor final : public Zone {
 public:
  UpperSensor() : Zone("obj_sensorbolaj5_sup", kSensorSize) {}
};

class LowerSensor final : public Zone {
 public:
  LowerSensor() : Zone("obj_sensorbolaj5_inf", kSensorSize) {}
};

}  // namespace kandoria::dig
