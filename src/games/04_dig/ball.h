#pragma once

#include "state/actor.h"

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

// An unseen strip that a ball turns back at.
class Sensor : public Actor {
 public:
  static constexpr Vec2 kSize{40, 2};

 protected:
  using Actor::Actor;

 private:
  void created() override;
};

class UpperSensor final : public Sensor {
 public:
  UpperSensor() : Sensor("obj_sensorbolaj5_sup") {}
};

class LowerSensor final : public Sensor {
 public:
  LowerSensor() : Sensor("obj_sensorbolaj5_inf") {}
};

}  // namespace kandoria::dig
