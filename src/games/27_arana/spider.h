#pragma once

#include "games/kit/contender.h"
#include "games/kit/hit_blink.h"

namespace kandoria::arana {

class Lance;

// Hangs on a thread: climbs while its button is held, and falls once it is let go.
class Spider final : public Contender {
 public:
  static constexpr double kRadius = 29;
  static constexpr double kHighest = 50;  // the y at which it stops climbing

  explicit Spider(Slot slot);

 private:
  void created() override;
  void removed() override;
  void held() override;
  void released() override { velocity.y = 0; }
  void step() override;
  void draw(Canvas& canvas) override;

  void hit_by(Lance& lance);

  double xini = 0;
  HitBlink blink_{*this};
};

}  // namespace kandoria::arana
