#pragma once

#include <vector>

#include "runtime/instance.h"

namespace kandoria {

// Each particle draws its own values from the ranges. A wiggle sways a value to both sides by up to
// that much. Changes are per frame.
struct ParticleType {
  const Sprite* sprite = nullptr;  // each particle shows one of its frames
  Range size{1, 1};
  double growth = 0;
  Range direction;
  double direction_wiggle = 0;
  Range speed;
  double acceleration = 0;  // along its motion, down to a standstill
  Vec2 gravity;
  Range orientation;
  double orientation_wiggle = 0;
  Range life;
  double first_alpha = 1;
  double last_alpha = 1;
  Colour tint = kWhite;
};

// Many small pictures that no rule knows about, drawn at one depth. Having no type name, it is not
// reported as an instance.
class ParticleSystem : public Instance {
 public:
  explicit ParticleSystem(int at_depth) : Instance({}) { depth = at_depth; }

  void burst(const ParticleType& type, Vec2 at, int count);
  [[nodiscard]] int size() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    ParticleType type;
    Vec2 position;
    Vec2 velocity;
    Look look;
    Angle phase;  // of its wiggle
    int life = 0;
    int age = 0;

    [[nodiscard]] double sway() const;
  };

  void step() override;
  void draw(Canvas& canvas) override;

  std::vector<Particle> particles_;
};

}  // namespace kandoria
