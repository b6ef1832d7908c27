#pragma once

#include "state/actor.h"

namespace kandoria::chips {

// What the players' chips and the white ones have in common: they slide, clack and sink.
class Disc {
 public:
  static constexpr double kRadius = 36;

  explicit Disc(Actor& chip) : chip_(chip) {}

  [[nodiscard]] static BodySpec body();

  // Sounds once, and then not again until the chip has been clear of its neighbours.
  void clack();
  template <class... Neighbours>
  void rearm_if_clear_of() {
    if (!sonar) sonar = (clear_of<Neighbours>() && ...);
  }

  // There is no way back, even if the chip slides on off the hole.
  void start_sinking() { caer = true; }
  // Once a frame. True when the chip has gone under.
  [[nodiscard]] bool sink();

 private:
  static constexpr double kEarshot = 110;

  template <class Neighbour>
  [[nodiscard]] bool clear_of() const {
    return !chip_.room().find<Neighbour>([this](const Instance& other) {
      return &other != &chip_ && other.distance_to(chip_.position) <= kEarshot;
    });
  }

  Actor& chip_;
  bool sonar = true;
  bool caer = false;
};

}  // namespace kandoria::chips
