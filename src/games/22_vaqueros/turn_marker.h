#pragma once

#include "state/actor.h"

namespace kandoria::vaqueros {

// One end of a lane. `onward` is the way it sends a cowboy: true is down or right.
struct LaneEnd {
  TypeName type;
  bool upright;
  bool onward;
};

inline constexpr LaneEnd kTopEnd{"obj_cambiodireccj6", true, true};
inline constexpr LaneEnd kBottomEnd{"obj_cambiodirecc2j6", true, false};
inline constexpr LaneEnd kLeftEnd{"obj_cambiodirv", false, true};
inline constexpr LaneEnd kRightEnd{"obj_cambiodirv2", false, false};

class TurnMarker final : public Actor {
 public:
  explicit TurnMarker(const LaneEnd& lane_end) : Actor(lane_end.type), end(lane_end) {}

  const LaneEnd& end;
};

}  // namespace kandoria::vaqueros
