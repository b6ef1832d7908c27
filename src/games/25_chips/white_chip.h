#pragma once

#include "games/25_chips/disc.h"

namespace kandoria::chips {

// Belongs to nobody, and lies in the way.
class WhiteChip final : public Actor {
 public:
  WhiteChip() : Actor("obj_fichablanca") {}

 private:
  void created() override;
  void step() override;

  Disc disc_{*this};
};

}  // namespace kandoria::chips
