#pragma once

#include "runtime/alarm.h"

namespace kandoria {

// Keeps something, most often a contact's sound, from happening again too soon.
class CoolDown {
 public:
  explicit CoolDown(Instance& owner) : end_(owner, [] {}) {}

  [[nodiscard]] bool ready() const { return !end_.running(); }
  void start(int frames) { end_.set(frames); }

  // Starts it if it is ready, and says whether it was.
  [[nodiscard]] bool try_start(int frames) {
    if (!ready()) return false;
    start(frames);
    return true;
  }

 private:
  Alarm end_;
};

}  // namespace kandoria
