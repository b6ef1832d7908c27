#pragma once

#include "games/kit/dead_body.h"

namespace kandoria::arqueros {

// Falls through the ground, spinning and bleeding, and takes the arrows it touches with it.
class DeadArcher final : public DeadBody {
 public:
  explicit DeadArcher(const Instance& archer) : DeadBody("obj_muertoj11", archer) {}

 private:
  void created() override;
  void step() override;
};

}  // namespace kandoria::arqueros
