#pragma once

#include "state/actor.h"

namespace kandoria {

// An aircraft's engine, which is heard now and then as it speeds across the middle of the screen.
class EngineRoar {
 public:
  EngineRoar(const Actor& aircraft, const Sound& sound) : aircraft_(aircraft), sound_(sound) {}

  // For created(). The first pause follows from where it starts, so that not all roar at once.
  void start(bool roars_at_first_flight) {
    sonarmotor = aircraft_.position.x + aircraft_.position.y;
    sonarunavez = roars_at_first_flight;
  }

  // Once in every step.
  void run_down() { --sonarmotor; }

  // At the speed that the caller goes by. With the sound off, nothing is due and nothing changes.
  void roar_if_due(double speed) {
    if (!aircraft_.state().sonido || speed <= kRoaringSpeed) return;
    const double x = aircraft_.position.x;
    if (sonarmotor <= 0 && x > kStretch.low && x < kStretch.high) {
      aircraft_.play(sound_);
      sonarmotor = kPause;
    }
    if (sonarunavez) aircraft_.play(sound_);
    sonarunavez = false;
  }

 private:
  static constexpr double kRoaringSpeed = 5;
  static constexpr Range kStretch{300, 980};
  static constexpr int kPause = 600;

  const Actor& aircraft_;
  const Sound& sound_;
  double sonarmotor = 0;     // frames until it may sound again
  bool sonarunavez = false;  // the first flight has yet to sound
};

}  // namespace kandoria
