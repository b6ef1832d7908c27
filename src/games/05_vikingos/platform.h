#pragma once

#include "games/05_vikingos/shuttle.h"

namespace kandoria::vikingos {

// Carries its slot's viking to and fro along a track.
class Platform final : public Actor {
 public:
  static constexpr Vec2 kSize{108, 24};  // of the platforms that also turn on contact

  Platform(Slot slot, Track track);

  [[nodiscard]] static Vec2 size(Slot slot);

  // +1 if the slot's platform sets off to the right, -1 if to the left.
  [[nodiscard]] static double first_direction(Slot slot);

  [[nodiscard]] Slot slot() const { return slot_; }
  [[nodiscard]] const Track& track() const { return track_; }

 private:
  void created() override;
  void step() override;

  void head(double sign);
  void turn_at(const Marker& marker);

  Slot slot_;
  Track track_;
  bool reversa = false;  // it runs against its first direction
};

}  // namespace kandoria::vikingos
