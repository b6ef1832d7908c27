#pragma once

#include <vector>

#include "effects/solids.h"

namespace kandoria::spring {

// Fills the bottom of the screen and throws up embers. It stands at the bottom left corner or a
// little below. It may also fill pools higher up, each given from its own position.
class Lava final : public ScoringSolid {
 public:
  explicit Lava(std::vector<Rect> pools = {});

 private:
  void created() override;
  void draw(Canvas& canvas) override;

  void throw_ember();

  std::vector<Rect> pools_;

  Alarm ember_{*this, &Lava::throw_ember};
};

}  // namespace kandoria::spring
