#pragma once

#include <optional>

#include "state/actor.h"

namespace kandoria::armaduras {

class StrikeBox;

struct BallSpeed {
  double velocidadbolas = 6;  // the base speed of new balls
};

// Raises the base speed for as long as the room lasts.
class BallSpeedController final : public Actor {
 public:
  BallSpeedController() : Actor("obj_controladorj26") {}

 private:
  void step() override;
};

// Flies level until it breaks on an armour, or a strike swaps it for a faster one going back.
class Ball final : public Actor {
 public:
  static constexpr double kRadius = 7;
  static constexpr Range kSpeedOverBase{2, 4};  // a fresh ball's speed, over the base
  static constexpr double kStruckSpeedUp = 2;
  // The least that a struck ball flies in a frame: twice the slowest fresh speed of the match.
  static constexpr double kSlowestStruckFlight =
      kStruckSpeedUp * (BallSpeed{}.velocidadbolas + kSpeedOverBase.low);

  // The heading is -1 for left and 1 for right. A flyer's ball is nobody's, and a struck one its
  // striker's.
  explicit Ball(double heading, std::optional<Slot> striker = {})
      : Actor(heading < 0 ? "obj_bolaj26" : "obj_bolaj26_2"),
        heading_(heading),
        striker_(striker) {}

  [[nodiscard]] std::optional<Slot> striker() const { return striker_; }

 private:
  void created() override;
  void step() override { velocity.x = free_flight() * heading_; }
  void outside_room() override { remove(); }

  [[nodiscard]] double free_flight() const;
  void fly_back(const StrikeBox& box);
  void burst();

  double heading_;
  std::optional<Slot> striker_;
  double velocidad = 0;
};

}  // namespace kandoria::armaduras
