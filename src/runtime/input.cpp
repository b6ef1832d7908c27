/*
 * Queues key and finger events as they arrive and deals them out by frame. A key counts its
 * holders, the keyboard and any fingers on its virtual keys, and queues a change when the first
 * takes hold or the last lets go. begin_frame() plays at most one change for each key, and those
 * finger events that need not wait.
 */
#include "runtime/input.h"

#include <algorithm>
#include <utility>

namespace kandoria {

using Kind = PointerEvent::Kind;

void Input::key_down(Key key) {
  // The keyboard is one holder, however often a key that stays down is reported.
  if (!std::exchange(state(key).on_keyboard, true)) take_hold(key);
}

void Input::key_up(Key key) {
  if (std::exchange(state(key).on_keyboard, false)) let_go(key);
}

void Input::finger_down(FingerId id, Vec2 position) {
  if (std::ranges::find(fingers_, id, &Finger::id) != fingers_.end()) return;

  Finger& finger = fingers_.emplace_back(Finger{id, position, std::nullopt});
  for (const KeyArea& candidate : virtual_keys_) {
    // Where areas overlap, the one added last wins. The finger keeps this key until it lifts, even
    // if it slides off or the area is removed.
    if (candidate.area.contains(position)) finger.key = candidate.key;
  }
  if (finger.key) take_hold(*finger.key);
  waiting_events_.push_back({Kind::kPress, id, position, position});
}

void Input::finger_moved(FingerId id, Vec2 position) {
  const auto finger = std::ranges::find(fingers_, id, &Finger::id);
  if (finger == fingers_.end()) return;
  waiting_events_.push_back({Kind::kMove, id, std::exchange(finger->position, position), position});
}

void Input::finger_up(FingerId id) {
  const auto finger = std::ranges::find(fingers_, id, &Finger::id);
  if (finger == fingers_.end()) return;
  if (finger->key) let_go(*finger->key);
  waiting_events_.push_back({Kind::kRelease, id, finger->position, finger->position});
  fingers_.erase(finger);
}

void Input::lift_everything() {
  while (!fingers_.empty()) finger_up(fingers_.front().id);
  for (std::size_t code = 0; code < keys_.size(); ++code) key_up(static_cast<Key>(code));
}

VirtualKey Input::add_virtual_key(const Rect& area, Key key) {
  const VirtualKey id{++virtual_keys_added_};
  virtual_keys_.push_back({id, area, key});
  return id;
}

void Input::remove_virtual_key(VirtualKey id) {
  std::erase_if(virtual_keys_, [id](const KeyArea& area) { return area.id == id; });
}

void Input::take_hold(Key key) {
  if (++state(key).holders == 1) ++state(key).changes_waiting;
}

void Input::let_go(Key key) {
  if (--state(key).holders == 0) ++state(key).changes_waiting;
}

void Input::begin_frame() {
  advance_keys();
  advance_pointer();
}

void Input::advance_keys() {
  for (KeyState& key : keys_) {
    key.pressed = key.released = false;
    if (key.changes_waiting == 0) continue;
    --key.changes_waiting;
    // Changes alternate between down and up, so a count is enough to replay them: down, up, down
    // before one frame shows as pressed, released, pressed over three. The flip is on down because
    // release() clears held alone.
    key.down = !key.down;
    key.held = key.pressed = key.down;
    key.released = !key.down;
  }
}

// A finger that landed in this frame lifts in the next at the earliest.
void Input::advance_pointer() {
  pointer_.pressed = false;
  pointer_events_.clear();
  const auto has = [](const std::vector<PointerEvent>& events, FingerId finger, Kind kind) {
    return std::ranges::any_of(events, [&](const PointerEvent& event) {
      return event.finger == finger && event.kind == kind;
    });
  };
  // The queue is emptied first, so that events put off can go back into it while the old ones are
  // walked.
  for (const PointerEvent& event : std::exchange(waiting_events_, {})) {
    const bool too_soon =
        event.kind == Kind::kRelease && has(pointer_events_, event.finger, Kind::kPress);
    // Once a finger's release is put off, its later events wait behind it to keep their order.
    // Press, release, press gives the first press now and the other two in the next frame; other
    // fingers are not delayed.
    if (too_soon || has(waiting_events_, event.finger, Kind::kRelease)) {
      waiting_events_.push_back(event);
    } else {
      pointer_events_.push_back(event);
      follow(event);
    }
  }
}

void Input::follow(const PointerEvent& event) {
  if (event.kind == Kind::kPress) {
    pointer_finger_ = event.finger;
    pointer_.pressed = true;
  }
  // An older finger that is still down does not get the pointer back when the newest lifts.
  if (event.finger != pointer_finger_) return;
  pointer_.position = event.position;
  pointer_.held = event.kind != Kind::kRelease;
}

}  // namespace kandoria
