#pragma once

#include "state/actor.h"

namespace kandoria::copters {

// Castaways appear at this height, anywhere between these two x.
inline constexpr Range xcrear{466, 700};
inline constexpr double ycrear = 494;

// Keeps two castaways in play, and sends the clouds.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controladorj15") {}

 private:
  void created() override;
  void step() override;

  void send_cloud();
  [[nodiscard]] bool free_of_solids(Vec2 point) const;

  Alarm cloud_{*this, &Controller::send_cloud};
};

}  // namespace kandoria::copters
