#pragma once

#include <optional>

#include "state/actor.h"

namespace kandoria::lenador {

// A knocked-out lumberjack, flung up spinning. Nobody wins until it has fallen out of the room.
class DeadLumberjack final : public Actor {
 public:
  explicit DeadLumberjack(const Sprite& picture) : Actor("obj_jugadorj3cae") { sprite = &picture; }

  // When the last lumberjacks fall together, the one removed last still wins.
  std::optional<Slot> wins_for;

 private:
  void created() override;
  void outside_room() override;
};

}  // namespace kandoria::lenador
