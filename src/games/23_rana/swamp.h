#pragma once

#include "games/kit/zone.h"
#include "state/actor.h"

namespace kandoria::rana {

// Turns on the spot, as fast as a frog that sits on it.
class Log final : public Actor {
 public:
  static constexpr Vec2 kSize{80, 34};
  static constexpr double kTurn = 2;  // clockwise degrees a frame

  Log() : Actor("obj_troncoj10") {}

  bool quieto = false;  // its frog is crouching

 private:
  void created() override;
  void step() override;
};

class Goal final : public Zone {
 public:
  explicit Goal(Vec2 size) : Zone("obj_sensor_gral", size) {}
};

// Starts the music, once the room's start has silenced the long sounds.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controlador_rana") {}

 private:
  void created() override;
  void start_music();

  Alarm music_{*this, &Controller::start_music};
};

}  // namespace kandoria::rana
