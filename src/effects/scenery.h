#pragma once

// Decoration that rooms place, or their controllers send.

#include "state/actor.h"

namespace kandoria {

// Drifts left across the sky.
class Cloud final : public Actor {
 public:
  Cloud() : Actor("obj_nubesj10") {}

 private:
  void created() override;
  void step() override;

  double velocidad = 0;
};

class Flower final : public Actor {
 public:
  Flower() : Actor("obj_flor_football") {}

 private:
  void created() override;
};

class Fire final : public Actor {
 public:
  Fire() : Actor("obj_fire") {}

 private:
  void created() override;
};

// Lies still, and flares up now and then.
class FlaringFire final : public Actor {
 public:
  FlaringFire() : Actor("obj_fire2") {}

 private:
  void created() override;
  void animation_ended() override;
  void flare();

  Alarm flare_{*this, &FlaringFire::flare};
};

// Switches itself on and off at random intervals.
class Flicker : public Actor {
 protected:
  Flicker(TypeName type, const Sprite& picture, double opacity, Range first_wait, Range wait);
  void created() override;

 private:
  void toggle();

  Range first_wait_;
  Range wait_;
  Alarm toggle_{*this, &Flicker::toggle};
};

class GreenGlow final : public Flicker {
 public:
  GreenGlow();
};

class CandleGlow final : public Flicker {
 public:
  CandleGlow();

 private:
  void created() override;
  void dim_in_dark_rooms();

  Alarm dim_{*this, &CandleGlow::dim_in_dark_rooms};
};

class WindowLight final : public Flicker {
 public:
  WindowLight();
};

// Flashes for a moment now and then, and throws off glints.
class Twinkle final : public Actor {
 public:
  Twinkle() : Actor("obj_brillo_blanco") {}

 private:
  void created() override;
  void flash();
  void glint();

  Alarm glint_{*this, &Twinkle::glint};
  Alarm flash_{*this, &Twinkle::flash};
};

}  // namespace kandoria
