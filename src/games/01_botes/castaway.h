#pragma once

#include "state/actor.h"

namespace kandoria::botes {

class Boat;

// A man in a lifebuoy, worth a point to the first boat that touches him.
class Castaway final : public Actor {
 public:
  static constexpr double kRadius = 31;

  Castaway() : Actor("obj_hombrecito_new") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;
  void board(const Boat& boat);
  void ripple();

  Alarm next_ripple_{*this, &Castaway::ripple};
};

}  // namespace kandoria::botes
