#pragma once

#include "state/actor.h"

namespace kandoria::columnas {

class Runner;

// Sparkles at the end of the track. The first runner to touch it wins.
class ExitDoor final : public Actor {
 public:
  ExitDoor() : Actor("obj_puerta_exit_26") {}

 private:
  void created() override;
  void step() override;

  void let_in(const Runner& runner) const;
};

}  // namespace kandoria::columnas
