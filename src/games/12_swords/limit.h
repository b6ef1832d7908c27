#pragma once

#include "assets/12_swords.h"
#include "state/actor.h"

namespace kandoria::swords {

// A lantern at the end of a fighter's walk. It blocks nothing: the fighter turns of its own accord.
class Limit final : public Actor {
 public:
  enum class End { kLeft, kRight };

  explicit Limit(End end)
      : Actor(end == End::kLeft ? "obj_limite_izquierdo" : "obj_limite_derecho"), end_(end) {
    sprite = &spr_farol;
    depth = 2;
  }

  // The sign of the walk away from it.
  [[nodiscard]] double way_back() const { return end_ == End::kLeft ? +1 : -1; }

 private:
  End end_;
};

}  // namespace kandoria::swords
