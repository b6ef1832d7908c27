#pragma once

#include "state/actor.h"

namespace kandoria::soccer {

class Ball;

// Paces up and down before a goal while the ball is in play. Nothing can push it aside.
class Goalkeeper final : public Actor {
 public:
  Goalkeeper() : Actor("obj_arquero_fut") {}

 private:
  enum class Way { kUp, kDown };

  void created() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void watch(const Ball& ball);
  void save(const Ball& ball);

  static constexpr double velocidad = 2;
  double xinicial = 0;
  double yinicial = 0;
  Way direccion = Way::kDown;
  bool moverme = false;
  bool puedosonar = true;  // the crowd may groan at a save
};

}  // namespace kandoria::soccer
