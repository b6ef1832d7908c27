/*
 * Keeps each alarm as an absolute due frame, in a list linked through its owner.
 */
#include "runtime/alarm.h"

#include <utility>

#include "runtime/engine.h"
#include "runtime/instance.h"

namespace kandoria {

Alarm::Alarm(Instance& owner, std::function<void()> action)
    : owner_(owner), action_(std::move(action)) {
  // Walks to the null link at the end, so the list keeps the order of construction.
  Alarm** last = &owner.first_alarm_;
  while (*last != nullptr) last = &(*last)->next_;
  *last = this;
}

void Alarm::set(int frames) { due_ = frames > 0 ? owner_.engine().now() + frames : kOff; }

int Alarm::remaining() const {
  return running() ? static_cast<int>(due_ - owner_.engine().now()) : 0;
}

void Alarm::ring_if_due(std::int64_t now) {
  if (due_ != now) return;
  // Cleared before the action runs, so that the action can set the alarm again.
  due_ = kOff;
  action_();
}

}  // namespace kandoria
