#pragma once

#include "state/actor.h"

namespace kandoria::box {

// What a knocked-out boxer leaves on the canvas. Its creator gives it his sprite and his facing.
class FallenBoxer final : public Actor {
 public:
  FallenBoxer() : Actor("obj_boxeador_muerto") {}

 private:
  void created() override;
  void animation_ended() override;
};

}  // namespace kandoria::box
