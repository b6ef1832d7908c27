#pragma once

#include "state/actor.h"

namespace kandoria {

// Plays its sprite once and goes.
class OneShot : public Actor {
 protected:
  OneShot(TypeName type, const Sprite& picture, double frames_per_frame);

 private:
  void animation_ended() override { remove(); }
};

// Hurts nobody by itself: a game that treats it as a blast measures the distance to it.
class Blast : public OneShot {
 public:
  // True up to the end step of the frame in which it was created.
  [[nodiscard]] bool fresh() const { return frame == 0; }

 protected:
  using OneShot::OneShot;
};

class Explosion final : public Blast {
 public:
  Explosion();

 private:
  void created() override;
};

class BigExplosion final : public Blast {
 public:
  BigExplosion();

 private:
  void created() override;
};

class SmokyExplosion final : public OneShot {
 public:
  SmokyExplosion();

 private:
  void created() override;
};

class SmokePuff final : public OneShot {
 public:
  SmokePuff();

 private:
  void draw(Canvas& canvas) override;
};

class Splash final : public OneShot {
 public:
  Splash();

 private:
  void created() override;
};

class GlowBurst final : public OneShot {
 public:
  GlowBurst();

 private:
  void created() override;
};

class Glint final : public OneShot {
 public:
  Glint();
};

class BloodMark final : public OneShot {
 public:
  BloodMark();
};

// Loses some alpha every frame until it is gone.
class Fading : public Actor {
 protected:
  Fading(TypeName type, const Sprite& picture, double fade);

 private:
  void step() override { fade_out(fade_); }

  double fade_;
};

class ExhaustPuff final : public Fading {
 public:
  ExhaustPuff();

 private:
  void created() override;
};

class Sparkle final : public Fading {
 public:
  Sparkle();

 private:
  void created() override;
};

class ForceLines final : public Fading {
 public:
  ForceLines();
};

}  // namespace kandoria
