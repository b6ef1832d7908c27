/*
 * Drives the run frame by frame and swaps rooms between frames. A request only sets next_room_,
 * and change_room() carries it out once the room's frame is over, so no room is destroyed while
 * its own frame is still running.
 */
#include "runtime/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kandoria {

Engine::Engine(std::vector<RoomPlan> plans, Host host, std::uint64_t seed)
    : plans_(std::move(plans)), host_(host), random_(seed), audio_(host.speaker) {
  change_room();
}

void Engine::run_frame() {
  ++now_;
  input_.begin_frame();
  audio_.begin_frame();
  room_->run_frame(picture_);
  change_room();
}

void Engine::go_to(std::string_view room) {
  const auto plan = std::ranges::find(plans_, room, &RoomPlan::name);
  if (plan == plans_.end()) throw std::invalid_argument("no room is named " + std::string(room));
  next_room_ = plan - plans_.begin();
}

void Engine::go_to_next_room() {
  if (current_room_ + 1 < plans_.size()) next_room_ = current_room_ + 1;
}

void Engine::change_room() {
  if (!next_room_) return;
  const std::size_t target = *next_room_;
  // Cleared before the new room is laid out and started, so that a request made there survives for
  // the next change.
  next_room_.reset();

  auto room = std::make_unique<Room>(*this, plans_.at(target).name);
  if (room_) {
    room_->end();
    room->take_over_from(*room_);
  }
  room_ = std::move(room);
  current_room_ = target;
  ++visits_;
  input_.clear_virtual_keys();
  plans_[target].lay_out(*room_);
  room_->start();
}

}  // namespace kandoria
