#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/frame_rate.h"
#include "runtime/host.h"
#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/shared_values.h"

namespace kandoria {

struct RoomPlan {
  std::string name;
  std::function<void(Room&)> lay_out;
};

// One run of the app. It reads no clock and has no globals: the seed and the input fix all of it.
class Engine {
 public:
  // The plans are in room order. The first room is entered at once, with no frame run.
  Engine(std::vector<RoomPlan> plans, Host host, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // A sixtieth of a second: every phase, the picture, and then any room change that is pending.
  void run_frame();
  [[nodiscard]] const DrawList& picture() const { return picture_; }

  // The app is closing or going to the background. Frames may still follow.
  void suspend() { room_->suspend(); }

  // These take effect at the end of the frame, and the last request wins.
  void go_to(std::string_view room);
  void go_to_next_room();  // does nothing in the last room
  void restart_room() { next_room_ = current_room_; }

  // Carries out such a request now. Only for use between frames.
  void change_room();

  [[nodiscard]] Room& room() { return *room_; }
  [[nodiscard]] const Room& room() const { return *room_; }
  // How many rooms have been entered, restarts included.
  [[nodiscard]] std::int64_t visits() const { return visits_; }
  // How many frames have begun.
  [[nodiscard]] std::int64_t now() const { return now_; }

  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Audio& audio() { return audio_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] const Host& host() const { return host_; }

  // The run's one value of a type, made when it is first asked for. What lasts only as long as a
  // room belongs to Room::shared().
  template <class T>
  [[nodiscard]] T& shared() {
    return shared_.get<T>();
  }

 private:
  friend class Room;

  std::int64_t next_instance_id() { return ++instances_created_; }

  std::vector<RoomPlan> plans_;
  Host host_;
  Random random_;
  Input input_;
  Audio audio_;
  SharedValues shared_;
  DrawList picture_;

  std::unique_ptr<Room> room_;
  std::size_t current_room_ = 0;
  std::optional<std::size_t> next_room_ = 0;
  std::int64_t visits_ = 0;
  std::int64_t now_ = 0;
  std::int64_t instances_created_ = 0;
};

}  // namespace kandoria
