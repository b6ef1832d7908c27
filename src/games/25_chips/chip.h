#pragma once

#include "games/25_chips/disc.h"
#include "games/kit/contender.h"

namespace kandoria::chips {

// A player's chip. At rest its aim turns; holding the button stops the aim and charges a flick.
class Chip final : public Contender {
 public:
  explicit Chip(Slot slot);

  [[nodiscard]] bool at_rest() const;
  [[nodiscard]] Angle aim() const { return rotacion; }
  [[nodiscard]] int charge() const { return fuerza; }

 private:
  void created() override;
  void held() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Angle rotacion;
  bool rotar = true;
  int fuerza = 0;  // 0 to 100
  Disc disc_{*this};
};

// The parent type of the six.
using obj_colisionador_chips = Chip;

}  // namespace kandoria::chips
