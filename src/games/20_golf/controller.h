#pragma once

#include "state/actor.h"

namespace kandoria::golf {

// Sends the islands and the clouds, shakes the view, and keeps a ball at every tee.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controladorjuego20") {}

 private:
  void created() override;
  void step() override;

  void send_cloud();
  void raise_island();
  void replace_missing_balls();

  bool puedocrearplat = true;  // it may schedule the next island
  Vec2 view_at_rest_;

  Alarm cloud_{*this, &Controller::send_cloud};
  Alarm island_{*this, &Controller::raise_island};
  Alarm pause_{*this, [this] { puedocrearplat = true; }};
};

}  // namespace kandoria::golf
