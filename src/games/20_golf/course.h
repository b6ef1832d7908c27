#pragma once

// What stays the same from hole to hole: the tees, the water and the sky.

#include "state/actor.h"

namespace kandoria::golf {

inline constexpr double kGravity = 0.2;
inline constexpr double kWaterLevel = 622;  // high enough to hide a new island

// From back to front. The golfers stand at 0, or a little in front of it.
inline constexpr int kFarCloudDepth = 16;
inline constexpr int kNearCloudDepth = 15;
inline constexpr int kTerraceDepth = 12;
inline constexpr int kIslandDepth = 4;
inline constexpr int kFittingDepth = 3;
inline constexpr int kBallDepth = -5;
inline constexpr int kWaterDepth = -10;

struct CourseState {
  bool bajar = false;    // the hole is scored, so the island sinks
  bool temblar = false;  // an island is on the move, so the view shakes
};

// A tee on its cliff. Its position is the spot on which the ball rests.
class Terrace final : public Actor {
 public:
  explicit Terrace(Slot slot) : Actor("obj_solido_42") { scale.x = slot.inward(); }

 private:
  void created() override;
};

class Water final : public Actor {
 public:
  Water() : Actor("obj_agua_j42") {}

 private:
  void created() override;
  void draw(Canvas& canvas) override;

  Angle rotacion;  // the phase of the waves
};

// Thrown up by a splash.
class WaterDrop final : public Actor {
 public:
  WaterDrop() : Actor("obj_gotaagua_42") {}

 private:
  void created() override;
  void step() override;
};

// Runs off a rising island.
class Drip final : public Actor {
 public:
  Drip() : Actor("obj_goteo_42") {}

 private:
  void created() override;
  void step() override;
};

class SlowCloud final : public Actor {
 public:
  SlowCloud() : Actor("obj_nube_42") {}

 private:
  void created() override;
  void step() override;

  bool profundidad = false;  // it is far away
};

}  // namespace kandoria::golf
