#pragma once

#include "effects/solids.h"
#include "games/18_spring/course.h"
#include "games/kit/player.h"

namespace kandoria::spring {

// Squashes its springs while its button is held, and jumps up and to the right once it is let go.
// Its score is the value of whatever it touched last.
class Agent final : public Player {
 public:
  explicit Agent(Slot slot);

  [[nodiscard]] bool standing() const;
  // Where its slot's marker is drawn, floating above it.
  [[nodiscard]] Rect marker_bounds() const;

 private:
  void created() override;
  void held() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void land_on(const Platform& platform);
  void start_over(const ScoringSolid& lava);

  double altura = 1;  // 1 when relaxed, a half when fully squashed
  double mix = 0;     // the start point
  double miy = 0;
  bool sonarcaida = false;  // the next platform it touches sounds a landing
};

}  // namespace kandoria::spring
