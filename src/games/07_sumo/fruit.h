#pragma once

#include "state/actor.h"

namespace kandoria::sumo {

// Thrown into the ring from the crowd. It bursts on a wrestler, and scores nothing.
class Fruit final : public Actor {
 public:
  Fruit() : Actor("obj_comida_sumo") {}

 private:
  void created() override;
  void step() override;
  void outside_room() override { remove(); }
  void burst();

  bool lanzado = false;     // it is well on its way
  bool destruirme = false;  // it has come to rest, and fades
  Alarm launched_{*this, [this] { lanzado = true; }};
};

class FruitThrower final : public Actor {
 public:
  FruitThrower() : Actor("obj_creador_frutas") {}

 private:
  void created() override;
  void throw_fruit();

  Alarm next_throw_{*this, &FruitThrower::throw_fruit};
};

}  // namespace kandoria::sumo
