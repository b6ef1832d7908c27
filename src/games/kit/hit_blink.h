#pragma once

#include "runtime/instance.h"

namespace kandoria {

// A figure vanishes for a moment when it is hit. Its draw() asks `dibujarme`.
class HitBlink {
 public:
  explicit HitBlink(Instance& owner) : end_(owner, [this] { dibujarme = true; }) {}

  void start(int frames) {
    dibujarme = false;
    end_.set(frames);
  }

  bool dibujarme = true;

 private:
  Alarm end_;
};

}  // namespace kandoria
