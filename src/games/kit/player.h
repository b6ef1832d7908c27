#pragma once

#include "state/actor.h"

namespace kandoria {

// The figure that a slot's button controls. A room holds one for each slot that is still in play.
class Player : public Actor {
 public:
  [[nodiscard]] Slot slot() const { return slot_; }
  [[nodiscard]] int& score() const { return state().puntajeparcial[slot_]; }

 protected:
  Player(TypeName type, Slot slot) : Actor(type), slot_(slot) {}

  // Every override calls this first.
  void created() override { listen_to(slot_.key()); }

  // The slot's button. These come during the freeze too.
  virtual void held() {}
  virtual void pressed() {}
  virtual void released() {}

 private:
  void key_held(Key /*key*/) final { held(); }
  void key_pressed(Key /*key*/) final { pressed(); }
  void key_released(Key /*key*/) final { released(); }

  Slot slot_;
};

// The slot's figure, or null once it is gone.
template <class T>
T* player_in(const Room& room, Slot slot) {
  return room.find<T>([slot](const T& player) { return player.slot() == slot; });
}

}  // namespace kandoria
