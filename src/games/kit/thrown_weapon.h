#pragma once

#include "games/kit/player.h"

namespace kandoria {

// A weapon that passes through its thrower on the way out, but strikes it on the way back. Once it
// is clear of the thrower an unseen follower rides on it, and that alone feels the thrower.
class ThrownWeapon : public Actor {
 public:
  [[nodiscard]] Slot slot() const { return slot_; }

 protected:
  ThrownWeapon(TypeName type, TypeName follower_type, Player& thrower)
      : Actor(type), follower_type_(follower_type), slot_(thrower.slot()), thrower_(thrower) {}

  // For step(). The weapon needs a body, whose shape the follower takes.
  void carry_follower();
  void leave_trail() const;

  virtual void strike_thrower(Player& thrower) = 0;

 private:
  class Follower;

  TypeName follower_type_;
  Slot slot_;
  Ref<Player> thrower_;
  Ref<Instance> invisible;
};

}  // namespace kandoria
