#pragma once

#include "games/05_vikingos/shuttle.h"

namespace kandoria::vikingos {

// Floats up and down between the two sides, in the axes' way.
class Rock final : public Actor {
 public:
  enum class Start { kRising, kSinking };

  Rock(Start start, Track track);

  [[nodiscard]] const Sound& knock() const { return *knock_; }

 private:
  void created() override;
  void step() override;

  Track track_;
  bool haciaarriba;
  const Sound* knock_;
};

}  // namespace kandoria::vikingos
