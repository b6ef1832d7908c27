#pragma once

#include "state/actor.h"

namespace kandoria::armaduras {

// What is left of an armour: it blows up, then lies sooty and smoking. Its creator sets its sprite.
class Wreck final : public Actor {
 public:
  Wreck() : Actor("obj_muerto1j26") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;

  void smoke();

  Alarm smoke_{*this, &Wreck::smoke};
};

}  // namespace kandoria::armaduras
