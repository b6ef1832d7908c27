#pragma once

// Decoration that drifts across the lagoon from right to left.

#include "state/actor.h"

namespace kandoria::botes {

// Passes over the boats, and casts a shadow.
class SeaCloud final : public Actor {
 public:
  SeaCloud() : Actor("obj_nubebotes") {}

 private:
  void created() override;
  void step() override;
  void draw(Canvas& canvas) override;

  double velocidad = 0;
};

class Streak final : public Actor {
 public:
  Streak() : Actor("obj_rayita") {}

 private:
  void created() override;
  void step() override;

  static constexpr double velocidad = 1;
};

}  // namespace kandoria::botes
