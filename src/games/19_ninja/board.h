#pragma once

#include "state/actor.h"

namespace kandoria::ninja {

// Cracks from the top down as its ninja punches it, and then bursts.
class Board final : public Actor {
 public:
  explicit Board(Slot slot);

 private:
  void created() override;
  void removed() override;
  void key_pressed(Key /*key*/) override { remove(); }
  void step() override;
  void draw(Canvas& canvas) override;

  [[nodiscard]] double damage() const;
  void burst_into_large_splinters();

  Slot slot_;
};

}  // namespace kandoria::ninja
