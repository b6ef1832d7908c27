/*
 * Times the same scene twice, each time in a new engine: once with every picture thrown away,
 * which leaves the cost of the step, and once with each picture rendered off screen. An actor in
 * the room adds particles at the start of each step to keep up the load. Both figures are means
 * per frame in milliseconds, so their difference is about what rendering costs.
 */
#include "playtest/bench.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "assets/07_sumo.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "playtest/recorder.h"
#include "playtest/stopwatch.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/storage.h"

namespace kandoria::playtest {
namespace {

constexpr int kFrames = 600;
constexpr int kNewParticles = 60;

class Storm final : public Actor {
 public:
  Storm() : Actor("obj_tormenta") {}

 private:
  void begin_step() override {
    burst(room(), obj_particulas, kNewParticles, kScreen,
          {&spr_part_roja, &spr_part_azul, &spr_part_humo1});
  }
};

void lay_out(Room& room) {
  room.backgrounds.push_back({&sumo::spr_fondo_sumo});
  room.create<Storm>({});
}

// The mean time of a frame, with whatever is done to its picture.
template <class Present>
double time_frames(Present present) {
  Recorder recorder;
  MemoryStorage storage;
  Engine engine({{"room_bench", lay_out}}, recorder.host(storage), 1);
  // One frame is run and shown before the stopwatch starts, so the cost of the first frame stays
  // out of the mean.
  engine.run_frame();
  present(engine.picture());  // loads the textures

  const auto stopwatch = Stopwatch::of_wall();
  for (int i = 0; i < kFrames; ++i) {
    engine.run_frame();
    present(engine.picture());
  }
  return stopwatch.milliseconds() / kFrames;
}

}  // namespace

void bench(std::ostream& line) {
  sdl::Offscreen screen(sdl::find_assets());
  const double step_ms = time_frames([](const DrawList& /*picture*/) {});
  const double frame_ms = time_frames([&](const DrawList& picture) { screen.render(picture); });
  line << nlohmann::ordered_json{{"step_ms", step_ms}, {"frame_ms", frame_ms}} << '\n';
}

}  // namespace kandoria::playtest
