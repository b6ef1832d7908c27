#pragma once

#include "games/kit/contender.h"
#include "games/kit/hit_blink.h"

namespace kandoria::vaqueros {

class Bullet;

// Walks to and fro along his lane. A press fires across the street, or turns him back while he is
// reloading.
class Cowboy final : public Contender {
 public:
  static constexpr Vec2 kSize{44, 80};  // narrow enough for his own bullet to start clear of him
  static constexpr double kWalkSpeed = 4;

  explicit Cowboy(Slot slot);

  [[nodiscard]] bool loaded() const { return armado; }
  [[nodiscard]] Vec2 stride() const;  // his walk in one frame
  [[nodiscard]] Vec2 muzzle() const;

 private:
  void created() override;
  void removed() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void turn_at_lane_ends();
  void walk();
  void reload();
  void hit_by(Bullet& bullet);

  bool direccion = false;  // he walks down or right
  bool armado = false;
  double subim = 0;  // the reload ring's frame

  Alarm reload_{*this, &Cowboy::reload};
  HitBlink blink_{*this};
};

}  // namespace kandoria::vaqueros
