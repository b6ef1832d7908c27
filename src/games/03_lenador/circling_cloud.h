#pragma once

#include "state/actor.h"

namespace kandoria::lenador {

struct Wind {
  TypeName type;
  double way;      // the sign of the drift
  double gone_at;  // the x beyond which the cloud is replaced
};

inline constexpr Wind obj_nube1{"obj_nube1", +1, 2200};
inline constexpr Wind obj_nube2{"obj_nube2", -1, -600};

// Drifts across the sky and, far past the edge, sends a successor round from the other side.
class CirclingCloud final : public Actor {
 public:
  CirclingCloud(const Wind& wind, const Sprite& picture) : Actor(wind.type), wind_(wind) {
    sprite = &picture;
  }

 private:
  void created() override;
  void step() override;

  const Wind& wind_;
  double velocidad = 0;
};

}  // namespace kandoria::lenador
