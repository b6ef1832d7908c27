#pragma once

#include "effects/solids.h"

namespace kandoria::spring {

// Fills the bottom of the screen and throws up embers. It stands in the bottom left corner.
class Lava final : public ScoringSolid {
 public:
  Lava();

 private:
  void created() override;
  void draw(Canvas& canvas) override;

  void throw_ember();

  Alarm ember_{*this, &Lava::throw_ember};
};

}  // namespace kandoria::spring
