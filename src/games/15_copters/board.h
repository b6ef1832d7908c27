#pragma once

#include "state/actor.h"

namespace kandoria::copters {

// Hangs under a copter, for castaways to cling to.
class Board final : public Actor {
 public:
  explicit Board(Slot slot);

  [[nodiscard]] Slot slot() const { return slot_; }

 private:
  void created() override;
  void step() override;

  Slot slot_;
};

}  // namespace kandoria::copters
