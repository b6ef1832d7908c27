#pragma once

// Marks on the ground, which stay until the room ends.

#include "state/actor.h"

namespace kandoria {

// Splashes, then stops on one of its last frames.
class BloodSplash final : public Actor {
 public:
  BloodSplash() : Actor("obj_sangre_fx") {}

 private:
  void created() override;
  void animation_ended() override;
};

class BloodStain final : public Actor {
 public:
  BloodStain() : Actor("obj_sangre_suelo") {}

 private:
  void created() override;
};

class DebrisDecal final : public Actor {
 public:
  DebrisDecal() : Actor("obj_rotura") {}

 private:
  void created() override;
};

}  // namespace kandoria
