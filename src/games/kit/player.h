#pragma once

#include <array>

#include "state/actor.h"

namespace kandoria {

// How many frames back a player remembers where it stood.
inline constexpr int kRememberedFrames = 11;

// The figure that a slot's button controls. A room holds one for each slot that is still in play.
class Player : public Actor {
 public:
  [[nodiscard]] Slot slot() const { return slot_; }
  [[nodiscard]] int& score() const { return state().puntajeparcial[slot_]; }

  // Where it stood as the given frame of its room began, for one of the last kRememberedFrames:
  // where it was made for a frame before that, and where it stands now for one it cannot recall.
  [[nodiscard]] Vec2 position_in_frame(int frame) const {
    const Whereabouts& kept = trail_[frame % kRememberedFrames];
    if (kept.frame == frame) return kept.position;
    return frame <= birth_frame() ? birthplace() : position;
  }

 protected:
  Player(TypeName type, Slot slot) : Actor(type), slot_(slot) {}

  // Every override calls this first.
  void created() override {
    listen_to(slot_.key());
    remember_.set(1);
  }

  // The slot's button. These come during the freeze too.
  virtual void held() {}
  virtual void pressed() {}
  virtual void released() {}

 private:
  struct Whereabouts {
    int frame = -1;
    Vec2 position;
  };

  void key_held(Key /*key*/) final { held(); }
  void key_pressed(Key /*key*/) final { pressed(); }
  void key_released(Key /*key*/) final { released(); }

  // Alarms ring before keys, steps and movement, so this is where the frame finds it.
  void remember_where_it_stands() {
    const int now = room().frames_run();
    trail_[now % kRememberedFrames] = {now, position};
    remember_.set(1);
  }

  Slot slot_;
  std::array<Whereabouts, kRememberedFrames> trail_{};
  Alarm remember_{*this, &Player::remember_where_it_stands};
};

// The slot's figure, or null once it is gone.
template <class T>
T* player_in(const Room& room, Slot slot) {
  return room.find<T>([slot](const T& player) { return player.slot() == slot; });
}

}  // namespace kandoria
