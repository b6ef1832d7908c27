#pragma once

#include "state/actor.h"

namespace kandoria::botes {

// Keeps two men in the water, and sends the clouds and streaks.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controljuego1") {}

 private:
  void created() override;
  void step() override;
  void send_cloud();
  void send_streak();
  void await_cloud() { next_cloud_.set(random().pick({240, 480, 960})); }
  void await_streak() { next_streak_.set(random().whole(30, 120)); }

  Alarm next_cloud_{*this, &Controller::send_cloud};
  Alarm next_streak_{*this, &Controller::send_streak};
};

}  // namespace kandoria::botes
