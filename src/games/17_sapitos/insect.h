#pragma once

#include "games/17_sapitos/frog.h"

namespace kandoria::sapitos {

enum class Heading { kRight, kLeft };

// A fly or a rocket. It crosses the pond until a tongue touches it, and is then pulled to that
// frog.
class Insect final : public Actor {
 public:
  explicit Insect(Heading heading);

  [[nodiscard]] bool fly() const;
  [[nodiscard]] bool caught() const { return static_cast<bool>(pegada); }

  double velocidad = 0;  // along x, in free flight

 private:
  void created() override;
  void removed() override;
  void step() override;

  void stick_to_tongues();
  void pull_in();
  void sound_flight();

  Heading heading_;
  Ref<Frog> pegada;  // whose tongue caught it last

  Alarm flight_sound_{*this, &Insect::sound_flight};
};

}  // namespace kandoria::sapitos
