#pragma once

#include "games/kit/zone.h"
#include "state/actor.h"
#include "state/slot.h"

namespace kandoria::vaqueros {

// Flies across the street and ricochets until it hits someone or is spent. It hurts any cowboy, its
// shooter too.
class Bullet final : public Actor {
 public:
  static constexpr double kMuzzleSpeed = 13;
  static constexpr double kRadius = 6;

  explicit Bullet(Slot kind);

  // The unit vector along which the slot's bullets set out.
  [[nodiscard]] static Vec2 line_of_fire(Slot kind);

  // Sends a new bullet of its own kind on its way. The two pass through each other as they cross
  // at the split, which would otherwise spare the cowboy on the side that the new one heads for.
  // Once they have come apart, they meet like any two bullets.
  void split_off(Vec2 at, Vec2 new_velocity);

  // Its shooter's, and that of every bullet split from it.
  [[nodiscard]] Slot kind() const { return kind_; }

 private:
  void created() override;
  void removed() override;
  void step() override;
  void outside_room() override { remove(); }

  [[nodiscard]] bool apart_from(const Bullet& other) const;
  void play_during_match(const Sound& sound) const;
  void slow_down();

  Slot kind_;
  Ref<Bullet> split_from_;  // until the two have come apart
  Vec2 previous_position_;
  Alarm show_{*this, [this] { visible = true; }};
};

// A wall that swallows bullets.
class BulletStop final : public Zone {
 public:
  explicit BulletStop(Vec2 size) : Zone("obj_solidoj6balas", size) {}
  explicit BulletStop(Shape shape) : Zone("obj_solidoj6balas", std::move(shape)) {}
};

}  // namespace kandoria::vaqueros
