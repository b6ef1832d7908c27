#pragma once

// What lies about in the hamper.

#include "state/actor.h"

namespace kandoria::pac {

// A round thing that stays where it is put.
class Item : public Actor {
 protected:
  Item(TypeName type, const Sprite& picture) : Actor(type) { sprite = &picture; }

  // Every override calls this first.
  void created() override;
};

// Worth a point.
class Fruit final : public Item {
 public:
  Fruit();

 private:
  void created() override;
  void removed() override;
};

class PowerUp final : public Item {
 public:
  PowerUp();

 private:
  void created() override;
};

// Blows up when an eater touches it. The eater sees to its own daze.
class Bomb final : public Item {
 public:
  Bomb();

 private:
  void created() override;
  void removed() override;
};

class Obstacle final : public Item {
 public:
  Obstacle();
};

}  // namespace kandoria::pac
