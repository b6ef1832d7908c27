#pragma once

#include "state/actor.h"

namespace kandoria::warriors {

// Hangs in the air, and the maces bounce off it. Rooms choose each block's side; a small block has
// a picture of its own, so that its outline weighs as much as the large one's, and each picture is
// scaled to fit.
class Block final : public Actor {
 public:
  static constexpr double kSide = 64;
  static constexpr double kSmallSide = 28;

  explicit Block(double side = kSide) : Actor("obj_obst_cuad"), side_(side) {}

  [[nodiscard]] double side() const { return side_; }

 private:
  void created() override;

  double side_;
};

// What a warrior stands on. Maces pass through it; dead bodies and pendulum balls do not.
class Platform final : public Actor {
 public:
  static constexpr Vec2 kSize{104, 32};

  Platform() : Actor("obj_platafwarr") {}

 private:
  void created() override;
};

}  // namespace kandoria::warriors
