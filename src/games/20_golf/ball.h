#pragma once

#include "games/20_golf/fittings.h"
#include "games/20_golf/golfer.h"

namespace kandoria::golf {

// Waits at the tee with its aim swinging. Holding the button fixes the aim, and letting go shoots.
class Ball final : public Actor {
 public:
  static constexpr double kRadius = 10;
  static constexpr double kSpeedPerPower = 0.095;  // full power is 17.5 units a frame

  explicit Ball(Slot slot);

  [[nodiscard]] Slot slot() const { return slot_; }
  [[nodiscard]] bool ready() const { return cerca && !lanzada; }
  [[nodiscard]] Angle aim() const {
    return slot_.on_left() ? rotacionarco : rotacionarco + 180_deg;
  }

 private:
  void created() override;
  void removed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void declare_contacts();
  void swing_aim();
  void wait_at_tee();
  void shoot();
  void tee_up_next();
  [[nodiscard]] bool clear_of_everything() const;
  void knock();
  void drop_into(Hole& hole);
  void splash();

  Slot slot_;
  Ref<Golfer> golfer_;
  Vec2 start_;
  Angle rotacionarco;      // the aim, from level
  bool rotacion = false;   // that angle is growing
  bool rotar = true;       // the aim is not fixed yet
  bool lanzada = false;    // it has been shot
  bool cerca = false;      // it has stood by its golfer
  bool puedosonar = true;  // the next knock sounds

  Alarm next_ball_{*this, &Ball::tee_up_next};
};

// The parent of the six ball types.
using obj_colisionador_bolagolf = Ball;

// Of the slot's balls; null if it has none.
Ball* nearest_ball(const Room& room, Slot slot, Vec2 point);

}  // namespace kandoria::golf
