#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace kandoria {

// A key code. A letter's is that of its capital: Key{'W'}.
enum class Key : std::uint8_t {
  kBack = 8,  // Backspace, and the device's back key
  kSpace = 32,
  kF1 = 112,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
};

// The mouse is one more finger.
using FingerId = std::int64_t;

enum class VirtualKey : int { kNone };

// What one finger did, in screen units.
struct PointerEvent {
  enum class Kind { kPress, kMove, kRelease };

  Kind kind;
  FingerId finger;
  Vec2 from;
  Vec2 position;
};

// Follows the finger that landed last, and stays where that one lifted.
struct Pointer {
  Vec2 position;  // on the screen
  bool held = false;
  bool pressed = false;  // in this frame
};

// Turns keyboard and finger events, whenever they arrive, into what each frame sees. A key changes
// at most once a frame and further changes wait their turn, so no tap is too short to be seen.
class Input {
 public:
  // From the host, between frames.
  void key_down(Key key);
  void key_up(Key key);
  void finger_down(FingerId id, Vec2 position);
  void finger_moved(FingerId id, Vec2 position);
  void finger_up(FingerId id);
  void lift_everything();

  // A finger that lands in the area holds the key until it lifts. The area lasts for its room.
  VirtualKey add_virtual_key(const Rect& area, Key key);
  void remove_virtual_key(VirtualKey id);
  void clear_virtual_keys() { virtual_keys_.clear(); }

  [[nodiscard]] bool held(Key key) const { return state(key).held; }
  [[nodiscard]] bool pressed(Key key) const { return state(key).pressed; }
  [[nodiscard]] bool released(Key key) const { return state(key).released; }

  // The key counts as not held until it is pressed again. Its real lift still raises `released`.
  void release(Key key) { state(key).held = false; }

  [[nodiscard]] const Pointer& pointer() const { return pointer_; }
  [[nodiscard]] std::span<const PointerEvent> pointer_events() const { return pointer_events_; }

  void begin_frame();

 private:
  struct KeyState {
    int holders = 0;  // fingers, and the keyboard
    int changes_waiting = 0;
    bool on_keyboard = false;
    bool down = false;
    bool held = false;
    bool pressed = false;
    bool released = false;
  };
  struct Finger {
    FingerId id;
    Vec2 position;
    std::optional<Key> key;
  };
  struct KeyArea {
    VirtualKey id;
    Rect area;
    Key key;
  };

  KeyState& state(Key key) { return keys_[static_cast<std::size_t>(key)]; }
  [[nodiscard]] const KeyState& state(Key key) const {
    return keys_[static_cast<std::size_t>(key)];
  }
  void take_hold(Key key);
  void let_go(Key key);
  void advance_keys();
  void advance_pointer();
  void follow(const PointerEvent& event);

  std::array<KeyState, 256> keys_;
  std::vector<Finger> fingers_;
  std::vector<KeyArea> virtual_keys_;
  int virtual_keys_added_ = 0;

  std::vector<PointerEvent> waiting_events_;
  std::vector<PointerEvent> pointer_events_;
  Pointer pointer_;
  FingerId pointer_finger_ = 0;
};

}  // namespace kandoria
