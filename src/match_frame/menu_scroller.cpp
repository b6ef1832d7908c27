/*
 * Scrolls the menu by finger. A press fixes an anchor in the room, holding pulls the view until
 * the anchor lies under the finger again, and after the release the last speed fades by friction.
 * The backgrounds are placed afterwards, in the same step.
 */
#include "match_frame/menu_scroller.h"

#include <algorithm>

#include "assets/match_frame.h"

namespace kandoria {
namespace {

constexpr double kFollow = 0.33;
constexpr double kFriction = 0.08;
constexpr double kPressLimit = 2;
constexpr double kDriftSpeed = 2;
constexpr double kLandscapeStretch = 1.15;

}  // namespace

void Scroller::created() {
  smoothview_init(/*along_x=*/true, kFollow, kFriction, kPressLimit);
  room().backgrounds = {
      {.sprite = &spr_menu_paisaje, .scale = {1, kLandscapeStretch}},
      {.sprite = &spr_menu_nubes, .repeats = true},
      {.sprite = &spr_menu_globos, .repeats = true},
      {.sprite = &spr_menu_petalos, .repeats = true},
  };
}

void Scroller::step() {
  smoothview_step();
  move_backgrounds();
}

void Scroller::smoothview_init(bool along_x, double follow, double friction, double press_limit) {
  horizontal = along_x;
  speed_modifier = follow;
  smooth = friction;
  limit = press_limit;
  drag_speed = 0;
  drag = pointer_in_room();  // a finger may still be down from the room before
}

void Scroller::smoothview_step() {
  double& edge = room().view.*axis();
  // The room must be at least as long as the screen along this axis, or the bounds of std::clamp
  // below would be reversed.
  const double furthest = (room().size - kScreen.size()).*axis();
  const Pointer& pointer = input().pointer();

  if (pointer.pressed) {
    drag_speed = 0;
    drag = pointer_in_room();
  }
  if (pointer.held) {
    // With a gap of 100 the speed is 33. It is added here and again below, so the view moves 66 in
    // this frame and a gap of 34 remains.
    drag_speed = (drag - pointer_in_room()) * speed_modifier;
    edge += drag_speed;
  }
  edge += drag_speed;
  // Ends the glide at either end of the room.
  if (edge <= 0 || edge >= furthest) drag_speed = 0;
  // From 33, it takes 34 frames of this friction to fall below the press limit of 2.
  drag_speed *= 1 - smooth;
  edge = std::clamp(edge, 0.0, furthest);
}

void Scroller::move_backgrounds() {
  varia += kDriftSpeed;
  for (Background& layer : room().backgrounds) {
    // Repeating layers drift left by 2 a frame against the screen, while the landscape stands
    // still on it.
    layer.position.x = room().shown_view().x - (layer.repeats ? varia : 0);
  }
}

double Scroller::pointer_in_room() const {
  return (input().pointer().position + room().view).*axis();
}

void SwipeHint::created() { sprite = &spr_button; }

}  // namespace kandoria
