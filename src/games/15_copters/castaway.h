#pragma once

#include <optional>

#include "games/15_copters/board.h"

namespace kandoria::copters {

// Clings to the first board that touches him, and scores for it once he is out of the room.
class Castaway final : public Actor {
 public:
  static constexpr double kHalfHeight = 30;

  Castaway() : Actor("obj_hombrecito") {}

  [[nodiscard]] std::optional<Slot> carrier() const { return melleva; }

 private:
  void created() override;
  void step() override;
  void outside_room() override;
  void draw(Canvas& canvas) override;

  void grab(Board& board);

  std::optional<Slot> melleva;
};

}  // namespace kandoria::copters
