#pragma once

#include "effects/solids.h"

namespace kandoria::copters {

inline constexpr double kGravity = 0.12;

// The river bank. The backdrop shows it.
class Ground final : public Actor {
 public:
  explicit Ground(Vec2 size) : Actor("obj_suelo_j23"), size_(size) {}

 private:
  void created() override;

  Vec2 size_;
};

// Hangs over a top corner, so that a copter that keeps climbing slides down into the gap between
// the buttons instead of wedging against one.
class Bough final : public Wall {
 public:
  explicit Bough(double inward);
};

// Only castaways touch it, so a board can sweep them off it.
class Islet final : public Actor {
 public:
  Islet() : Actor("obj_isla") {}

 private:
  void created() override;
};

// Only copters touch it. It drifts out of the room on the nearer side.
class Platform final : public Actor {
 public:
  Platform() : Actor("obj_plataf_copters") {}

 private:
  void created() override;
  void outside_room() override { remove(); }
};

// Throws up spray at the foot of a waterfall.
class Waterfall final : public Actor {
 public:
  Waterfall() : Actor("obj_efecto_agua_cascada") {}

 private:
  void created() override;
  void spray();

  Alarm spray_{*this, &Waterfall::spray};
};

// The size at which to draw something: the nearer the ground, the larger.
double scale_near_ground(const Instance& instance);

}  // namespace kandoria::copters
