#pragma once

#include "state/actor.h"

namespace kandoria::sapitos {

// Sends in an insect from each side every few seconds.
class Controller final : public Actor {
 public:
  Controller() : Actor("obj_controladorj17") {}

  // For a frog that a rocket has hit, once the bang is over.
  void groan_soon();

 private:
  void created() override;
  void send_insects();
  void groan();

  Alarm send_{*this, &Controller::send_insects};
  Alarm groan_{*this, &Controller::groan};
};

}  // namespace kandoria::sapitos
