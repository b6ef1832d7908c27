#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/recorder.h"
#include "runtime/engine.h"
#include "runtime/storage.h"

namespace kandoria {

using Log = std::vector<std::string>;

// Two frames of 40 by 20 units around the origin, side by side on a page.
inline constexpr Rect kTileArea{-20, -10, 20, 10};
inline constexpr SpriteFrame kTileFrames[]{{0, kTileArea, {0, 0, 0.5, 1}},
                                           {0, kTileArea, {0.5, 0, 1, 1}}};
inline constexpr Sprite kTile{"tile", kTileArea, kTileArea, nullptr, kTileFrames};

// An instance that a test sets up from outside.
class Puppet : public Instance {
 public:
  Puppet() : Instance("puppet") {}

  using Instance::add_body;
  using Instance::collides_with;
  using Instance::listen_to;
  using Instance::senses;

  std::function<void()> on_step = [] {};
  std::function<void()> on_removed = [] {};

 private:
  void step() override { on_step(); }
  void removed() override { on_removed(); }
};

class Ball : public Puppet {};
class Block : public Puppet {};

// An engine with two empty rooms.
class Stage : public testing::Test {
 protected:
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.run_frame();
  }
  Room& room() { return engine.room(); }
  Input& input() { return engine.input(); }

  template <class T>
  T& body_at(Vec2 at, BodySpec spec) {
    T& puppet = room().create<T>(at);
    puppet.add_body(std::move(spec));
    return puppet;
  }

  Log log;
  playtest::Recorder recorder;
  MemoryStorage storage;
  Engine engine{{{"first", [](Room&) {}}, {"second", [](Room&) {}}}, recorder.host(storage), 1};
};

}  // namespace kandoria
