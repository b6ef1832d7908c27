#pragma once

#include "state/actor.h"

namespace kandoria {

// Whether a view that moves at this speed is still enough for a press to be meant as one.
inline bool smoothview_can_press(double speed, double most) { return std::abs(speed) <= most; }

// Lets a finger drag the view, which then glides on, and keeps the four background layers moving.
class Scroller final : public Actor {
 public:
  Scroller() : Actor("obj_smoothview") {}

  [[nodiscard]] bool can_press() const { return smoothview_can_press(drag_speed, limit); }

 private:
  void created() override;
  void step() override;

  void smoothview_init(bool along_x, double follow, double friction, double press_limit);
  void smoothview_step();
  void move_backgrounds();

  [[nodiscard]] double Vec2::*axis() const { return horizontal ? &Vec2::x : &Vec2::y; }
  [[nodiscard]] double pointer_in_room() const;

  bool horizontal = true;
  double speed_modifier = 0;  // the share of the gap to the anchor that becomes speed
  double smooth = 0;          // the share of the speed that is lost in a frame
  double limit = 0;
  double drag = 0;  // the anchor: where in the room the pointer was pressed
  double drag_speed = 0;
  double varia = 0;  // how far the backgrounds have drifted
};

// Shows that the view can be dragged, and grows faint while it moves.
class SwipeHint final : public Actor {
 public:
  explicit SwipeHint(Scroller& scroller) : Actor("obj_button"), scroller_(scroller) {}

 private:
  void created() override;
  void step() override { frame = scroller_->can_press() ? 1 : 0; }

  Ref<Scroller> scroller_;
};

}  // namespace kandoria
