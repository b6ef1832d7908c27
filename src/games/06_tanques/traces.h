#pragma once

// What tanks and shells leave behind them for a moment.

#include "state/actor.h"

namespace kandoria::tanques {

class TrackMark final : public Actor {
 public:
  TrackMark() : Actor("obj_huella") {}

 private:
  void created() override;
  void step() override;

  bool desapa = false;  // it has begun to fade
  Alarm fade_{*this, [this] { desapa = true; }};
};

class ShellSmoke final : public Actor {
 public:
  ShellSmoke() : Actor("obj_rastroj7") {}

 private:
  void created() override;
  void step() override;
};

}  // namespace kandoria::tanques
