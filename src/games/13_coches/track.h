#pragma once

// What stands and lies on the track.

#include "state/actor.h"

namespace kandoria::coches {

class StartLine final : public Actor {
 public:
  StartLine() : Actor("obj_sensor_partida") {}

 private:
  void created() override;
};

// Stands firm.
class Tyre final : public Actor {
 public:
  Tyre() : Actor("obj_rueda") {}

 private:
  void created() override;
};

// Skitters away from whatever hits it.
class Cone final : public Actor {
 public:
  Cone() : Actor("obj_cono") {}

 private:
  void created() override;
  void outside_room() override { remove(); }
};

class ConeSpawner final : public Actor {
 public:
  ConeSpawner() : Actor("obj_creadorconos") {}

 private:
  void created() override;
};

// All the patches spatter together, whenever a car churns in any of them.
class OilPatch final : public Actor {
 public:
  OilPatch() : Actor("obj_mancha_aceite") {}

 private:
  static constexpr int kDropsPerSpatter = 20;

  void created() override;
  void step() override;

  int particulas = kDropsPerSpatter;  // drops left for this playing of the oil sound
};

class SkidMark final : public Actor {
 public:
  SkidMark() : Actor("obj_huela_coche") {}

 private:
  void created() override;
  void step() override;
};

}  // namespace kandoria::coches
