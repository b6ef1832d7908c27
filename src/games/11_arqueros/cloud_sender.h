/*
 * Places a faint cloud at a random point of kStart whenever its alarm goes, and each time sets
 * that alarm again: 60 frames to the first cloud, then 60 to 500 between one and the next.
 */
#pragma once

#include "effects/scenery.h"

namespace kandoria::arqueros {

inline void place_faint_cloud(Room& room, Vec2 at) { room.create<Cloud>(at).alpha = 0.2; }

// Sends clouds across the sky from beyond its right edge.
class CloudSender final : public Actor {
 public:
  CloudSender() : Actor("obj_controladorj11") {}

 private:
  static constexpr int kFirstWait = 60;
  static constexpr Range kWait{60, 500};
  static constexpr Rect kStart{1500, 0, 1700, 150};

  void created() override { send_.set(kFirstWait); }
  void send() {
    place_faint_cloud(room(), random().point_in(kStart));
    send_.set(random().rounded(kWait));
  }

  Alarm send_{*this, &CloudSender::send};
};

}  // namespace kandoria::arqueros
