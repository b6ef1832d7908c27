/*
 * Drives a room through its frames: events and input first, then motion, physics and contacts,
 * then drawing, and the sweep last. Most steps are a pass over the population from oldest to
 * newest, which leaves out instances created while it runs. A removed instance fails exists() but
 * stays in memory until sweep(), so the raw pointers held by the listeners and the depth order
 * remain usable for the rest of the frame.
 */
#include "runtime/room.h"

#include <algorithm>

#include "runtime/engine.h"

namespace kandoria {
namespace {

// The box counts at its own size, so that a button that shrinks when pressed stays under the
// finger.
bool lies_under(const Instance& instance, Vec2 point) {
  return instance.exists() && instance.sprite != nullptr && instance.sprite->box &&
         instance.sprite->box->contains(point - instance.position);
}

}  // namespace

Instance* Room::find_type(TypeName type) const {
  return find<Instance>([type](const Instance& instance) { return instance.type() == type; });
}

bool Room::place_free(const Instance& instance, Vec2 at) const {
  return find<Instance>([&](const Instance& other) {
           // The offset serves the test alone: an instance at (10, 10) asked about (15, 10) is
           // tested with (5, 0) and does not move.
           return other.solid && &other != &instance &&
                  instance.overlaps(other, at - instance.position);
         }) == nullptr;
}

bool Room::circle_free(Vec2 centre, double radius) const {
  return find<Instance>([&](const Instance& other) {
           // A box exactly `radius` away counts as reaching in.
           return other.has_outline() && other.distance_to(centre) <= radius;
         }) == nullptr;
}

Instance& Room::adopt(std::unique_ptr<Instance> instance, Vec2 at) {
  // All of this is set before created() runs, so that created() can use the room, the id and the
  // position. The population holds instances by pointer, so the returned reference stays good even
  // if created() adds more.
  instance->room_ = this;
  instance->id_ = engine_.next_instance_id();
  instance->birth_frame_ = frames_run_;
  instance->birthplace_ = at;
  instance->position = at;
  Instance& added = population_.add(std::move(instance));
  added.created();
  return added;
}

void Room::listen(Instance& instance, Key key) {
  // Placing by id keeps the list sorted, which the next search relies on, even when an old
  // instance starts to listen late.
  const auto place = std::ranges::upper_bound(
      listeners_, instance.id(), {}, [](const Listener& other) { return other.instance->id(); });
  listeners_.insert(place, {&instance, key});
}

void Room::take_over_from(Room& previous) {
  for (const Listener& listener : previous.listeners_) {
    if (listener.instance->exists() && listener.instance->persistent) {
      listeners_.push_back(listener);
    }
  }
  // Carried instances keep their id, birth frame and position, and created() is not run again.
  for (auto& instance : previous.population_.take_persistent()) {
    instance->room_ = this;
    population_.add(std::move(instance));
  }
}

void Room::run_frame(DrawList& picture) {
  ++frames_run_;
  tell_all(&Instance::begin_step);
  ring_alarms();
  deliver_keys(&Input::held, &Instance::key_held);
  deliver_keys(&Input::pressed, &Instance::key_pressed);
  deliver_keys(&Input::released, &Instance::key_released);
  for (const PointerEvent& event : engine_.input().pointer_events()) deliver(event);
  tell_all(&Instance::step);
  move();
  physics_.step(contacts_.solid_families(), contacts_.touching());
  if (!physics_.paused) contacts_.step();
  report_outsiders();
  tell_all(&Instance::end_step);
  animate();
  draw(picture);
  sweep();
}

void Room::tell_all(void (Instance::*event)()) {
  population_.for_each([event](Instance& instance) { (instance.*event)(); });
}

void Room::ring_alarms() {
  population_.for_each([now = engine_.now()](Instance& instance) {
    // An alarm may remove its own instance, so exists() is asked again before the next one rings.
    for (Alarm* alarm = instance.first_alarm_; alarm && instance.exists(); alarm = alarm->next_) {
      alarm->ring_if_due(now);
    }
  });
}

void Room::deliver_keys(bool (Input::*happened)(Key) const, void (Instance::*event)(Key)) {
  for (std::size_t i = 0, end = listeners_.size(); i < end; ++i) {
    // A copy, since a handler that leads to listen() can make the vector move its storage.
    const auto [instance, key] = listeners_[i];
    if (instance->exists() && (engine_.input().*happened)(key)) (instance->*event)(key);
  }
}

void Room::deliver(const PointerEvent& event) {
  // From screen to room: with the view at (100, 0), a press at (20, 30) lands on (120, 30).
  const Vec2 from = event.from + shown_view();
  const Vec2 at = event.position + shown_view();
  switch (event.kind) {
    case PointerEvent::Kind::kPress:
      population_.for_each([&](Instance& instance) {
        instance.pointer_pressed_anywhere(at);
        // Tested after pointer_pressed_anywhere(), so an instance that removed itself there is not
        // pressed.
        if (lies_under(instance, at)) instance.pointer_pressed(at);
      });
      break;
    case PointerEvent::Kind::kMove:
      population_.for_each([&](Instance& instance) {
        if (lies_under(instance, from) && !lies_under(instance, at)) instance.pointer_left();
      });
      break;
    case PointerEvent::Kind::kRelease:
      population_.for_each([&](Instance& instance) {
        if (lies_under(instance, at)) instance.pointer_released(at);
      });
      break;
  }
}

void Room::move() {
  population_.for_each([](Instance& instance) {
    if (!instance.has_body()) instance.position += instance.velocity;
  });
}

void Room::report_outsiders() {
  const Rect area = Rect::at({}, size);
  population_.for_each([&](Instance& instance) {
    // The position alone settles it for nearly all, at a fraction of the cost.
    if (!area.contains(instance.position) && !area.overlaps(instance.bounds())) {
      instance.outside_room();
    }
  });
}

void Room::animate() {
  population_.for_each([](Instance& instance) {
    if (instance.animation_speed == 0 || instance.sprite == nullptr) return;
    instance.frame += instance.animation_speed;
    const int count = instance.sprite->frame_count();
    if (!at_least(instance.frame, count)) return;
    // The overshoot is kept, so uneven speeds stay smooth: with 4 frames, 3.5 + 1 gives 4.5 and
    // wraps to 0.5, and a leap to 9.5 wraps to 1.5. max() keeps the result from going negative
    // should at_least() pass a frame just short of the count.
    instance.frame = std::fmod(std::max(instance.frame - count, 0.0), count);
    instance.animation_ended();
  });
}

void Room::draw(DrawList& picture) {
  picture.clear();
  Canvas in_room(picture, shown_view());
  for (const Background& layer : backgrounds) draw_background(in_room, layer);

  // Both passes below share this span. It stays valid while they run, because instances created by
  // a draw handler wait in not_yet_drawn_.
  const auto back_to_front = population_.sort_by_depth();
  for (const auto& [depth, id, instance] : back_to_front) {
    if (instance->exists() && instance->visible) instance->draw(in_room);
  }
  Canvas on_screen(picture);
  for (const auto& [depth, id, instance] : back_to_front) {
    if (instance->exists() && instance->visible) instance->draw_on_screen(on_screen);
  }
}

void Room::draw_background(Canvas& canvas, const Background& layer) const {
  const Look look{.scale = layer.scale, .alpha = layer.alpha};
  if (!layer.repeats) {
    canvas.sprite(*layer.sprite, layer.position, look);
    return;
  }
  const double width = layer.sprite->size().x * layer.scale.x;
  const double left = layer.position.x + layer.sprite->bounds.left * layer.scale.x - shown_view().x;
  // The tile that covers the screen's left edge. With tiles 100 wide and `left` at -250 it is tile
  // 2, which starts at -50; with `left` at 30 it is tile -1, at -70. The scaled width must be
  // above zero, as the loop advances by it.
  const auto first = static_cast<int>(std::floor(-left / width));
  for (int tile = first; left + tile * width < kScreen.width(); ++tile) {
    canvas.sprite(*layer.sprite, layer.position + Vec2{tile * width, 0}, look);
  }
}

void Room::sweep() {
  if (!std::exchange(anything_removed_, false)) return;
  // The population goes last because it frees the instances, and the listeners are still asked
  // whether theirs exist.
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.instance->exists(); });
  contacts_.sweep();
  physics_.sweep();
  population_.sweep();
}

}  // namespace kandoria
