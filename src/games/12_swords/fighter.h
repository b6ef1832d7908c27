#pragma once

#include "games/kit/contender.h"

namespace kandoria::swords {

class Sword;

// Paces between two limits while a pointer turns around it. A press throws its sword along the
// pointer, and it stands still until it has a new one.
class Fighter final : public Contender {
 public:
  static constexpr double kSoles = 37;  // below its position

  explicit Fighter(Slot slot);

  [[nodiscard]] bool armed() const;
  [[nodiscard]] Angle aim() const { return rotacion; }
  [[nodiscard]] Angle turn() const;   // of the pointer, each frame
  [[nodiscard]] Vec2 stride() const;  // each frame; none while it is unarmed

 private:
  void created() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void arm();
  void hit_by(Sword& sword);

  double sentido;  // the sign of its walk
  Angle rotacion;

  Alarm rearm_{*this, &Fighter::arm};
};

}  // namespace kandoria::swords
