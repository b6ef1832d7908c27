#pragma once

#include "games/kit/contender.h"
#include "games/kit/hit_blink.h"

namespace kandoria::lenador {

class Log;

// Can only jump straight up. Every log that touches it costs a point.
class Lumberjack final : public Contender {
 public:
  static constexpr double kSoles = 56;  // below its position

  explicit Lumberjack(Slot slot);

 private:
  void created() override;
  void removed() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void feel_for_the_ground();
  void hit(const Log& log);
  void topple();
  void draw_marker(Canvas& canvas) const;

  double yinicial = 0;
  bool tocando = false;  // it stands on the ground
  HitBlink blink_{*this};
};

}  // namespace kandoria::lenador
