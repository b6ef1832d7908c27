#pragma once

#include <vector>

#include "games/20_golf/fittings.h"

namespace kandoria::golf {

struct IslandKind;

// Rises out of the water with a hole on top, stands until that is scored, and sinks again.
class Island final : public Actor {
 public:
  explicit Island(int kind);  // 1 to 5

  [[nodiscard]] bool standing() const { return movimiento == Motion::kStanding; }

  int miyfinal = 0;  // the y at which it stops

 private:
  enum class Motion { kRising = -1, kStanding = 0, kSinking = 1 };  // the sign of its y speed

  void created() override;
  void removed() override;
  void step() override;

  template <class T>
  T& fit(Vec2 offset);
  void move();
  void rumble();
  void drip();

  const IslandKind& kind_;
  Motion movimiento = Motion::kRising;
  bool llegueatope = false;           // it has reached its height
  Motion sonar = Motion::kStanding;   // the last motion that it rumbled for
  std::vector<Ref<Fitting>> pieces_;  // they go with it, while the hole does not
};

}  // namespace kandoria::golf
