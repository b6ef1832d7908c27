/*
 * Pins down what happens within one engine frame and between frames: the order of events, creation
 * and removal, room changes, searches, pointer events and sounds. Most tests put instances into a
 * room, queue input or set alarms, step the engine, and compare the log that the instances wrote
 * with the expected one. The order of the log entries is the contract here, so a phase moved in
 * the engine shows up as a changed list.
 */
#include <limits>
#include <utility>

#include "stage.h"

namespace kandoria {
namespace {

// Writes down every event that reaches it.
class Diarist final : public Instance {
 public:
  Diarist(Log& log, std::string name) : Instance("diarist"), log_(log), name_(std::move(name)) {}

  // These two run in the order of their declaration, whichever was set first.
  Alarm first{*this, [this] { note("alarm 0"); }};
  Alarm second{*this, [this] { note("alarm 1"); }};

 private:
  void note(const std::string& event) { log_.push_back(name_ + event); }

  void created() override {
    // The tile gives the instance its extent and its two frames, on which the touch, contact,
    // outside and animation entries below depend.
    sprite = &kTile;
    listen_to(Key::kF1);
    senses<Block>().then([this] { note("contact"); });
  }
  void removed() override { note("removed"); }
  void begin_step() override { note("begin"); }
  void key_held(Key /*key*/) override { note("held"); }
  void key_pressed(Key /*key*/) override { note("pressed"); }
  void key_released(Key /*key*/) override { note("released"); }
  void pointer_pressed(Vec2 /*at*/) override { note("finger down"); }
  void pointer_left() override { note("finger left"); }
  void pointer_released(Vec2 /*at*/) override { note("finger up"); }
  void step() override { note("step"); }
  void outside_room() override { note("outside"); }
  void end_step() override { note("end"); }
  void animation_ended() override { note("animation"); }
  void draw(Canvas& /*canvas*/) override { note("draw"); }
  void draw_on_screen(Canvas& /*canvas*/) override { note("screen"); }

  Log& log_;
  std::string name_;
};

// Filters its own copy by substring, so the caller's log stays whole unless it is handed over with
// std::exchange, which also empties it for the next frame.
Log only(Log log, const std::string& word) {
  std::erase_if(log, [&](const std::string& line) { return line.find(word) == line.npos; });
  return log;
}

using Frame = Stage;

TEST_F(Frame, RunsItsPhasesInOrder) {
  // One step from x 10 at velocity -100 ends at -90, on top of the block and wholly left of the
  // room, so contact and outside both follow the move. An animation speed of 2 runs through both
  // frames of the tile at once. The finger still hits, because pointer events come before the
  // move.
  auto& diarist = room().create<Diarist>({10, 10}, log, "");
  room().create<Block>({-90, 10}).sprite = &kTile;
  diarist.velocity = {-100, 0};
  diarist.animation_speed = 2;
  diarist.second.set(1);
  diarist.first.set(1);
  input().key_down(Key::kF1);
  input().finger_down(0, {10, 10});
  step();
  EXPECT_EQ(log, (Log{"begin", "alarm 0", "alarm 1", "held", "pressed", "finger down", "step",
                      "contact", "outside", "end", "animation", "draw", "screen"}));
}

TEST_F(Frame, VisitsTheOldestFirstAndDrawsTheDeepestFirst) {
  auto& a = room().create<Diarist>({}, log, "a ");
  room().create<Diarist>({}, log, "b ").depth = 1;
  room().create<Diarist>({}, log, "c ");
  step();
  // At equal depth the older instance is drawn first, so a precedes c until its depth falls below
  // c's. The order of the step events does not change with depth.
  a.depth = -1;
  step();
  EXPECT_EQ(only(log, "step"), (Log{"a step", "b step", "c step", "a step", "b step", "c step"}));
  EXPECT_EQ(only(log, "draw"), (Log{"b draw", "a draw", "c draw", "b draw", "c draw", "a draw"}));
}

TEST_F(Frame, AnInstanceJoinsFromThePhaseAfterItsCreation) {
  // The newcomer gets no step event even though the step phase is still running when it is
  // created.
  room().create<Puppet>({}).on_step = [&] { room().create<Diarist>({}, log, ""); };
  step();
  EXPECT_EQ(log, (Log{"end", "draw", "screen"}));
}

TEST_F(Frame, AnAlarmActsExactlyThatManyFramesLater) {
  auto& diarist = room().create<Diarist>({}, log, "");
  diarist.first.set(5);
  // Alarms run before the step phase, so one set to 4 during the step of frame 2 first counts in
  // frame 3 and goes off in frame 6. The one set to 5 before frame 1 goes off in frame 5.
  room().create<Puppet>({}).on_step = [&] {
    if (room().frames_run() == 2) diarist.second.set(4);
  };
  for (const Log& rung : {Log{}, {}, {}, {}, {"alarm 0"}, {"alarm 1"}, {}}) {
    step();
    EXPECT_EQ(only(std::exchange(log, {}), "alarm"), rung) << room().frames_run();
  }
}

TEST_F(Frame, RemovalTakesEffectAtOnce) {
  auto& remover = room().create<Puppet>({});
  auto& victim = room().create<Diarist>({}, log, "");
  const Ref handle = victim;
  remover.on_step = [&] {
    // The victim is younger, so its own step would have come later in this same phase. It is
    // skipped, and the second call adds no further "removed" entry.
    victim.remove();
    victim.remove();
    EXPECT_FALSE(handle || room().exists<Diarist>());
    EXPECT_EQ(remover.distance_to<Diarist>(), std::numeric_limits<double>::infinity());
  };
  step();
  EXPECT_EQ(log, (Log{"begin", "removed"}));
  EXPECT_FALSE(handle);
}

TEST_F(Frame, ARoomChangeWaitsForTheFrameToEndAndCarriesOnlyThePersistent) {
  const Ref passing = room().create<Diarist>({}, log, "");
  auto& lasting = room().create<Puppet>({});
  lasting.persistent = true;
  lasting.on_step = [&] { engine.go_to_next_room(); };
  step();
  EXPECT_EQ(log.back(), "screen");
  EXPECT_FALSE(passing);
  EXPECT_EQ(room().oldest<Puppet>(), &lasting);

  // The handler asks for the next room in each of these frames too. From "second" that neither
  // leaves the room nor restarts it, so its frame count reaches 3.
  step(3);
  EXPECT_EQ(std::pair(room().name(), room().frames_run()), std::pair(std::string("second"), 3));
}

TEST_F(Frame, ARoomsSharedValuesStartFreshAtEveryStartAndTheRunsLast) {
  struct Tally {
    int count = 0;
  };
  const auto add_one = [&] {
    ++room().shared<Tally>().count;
    ++engine.shared<Tally>().count;
  };
  add_one();
  engine.restart_room();
  step();
  // The engine's count keeps both additions, while the room's is gone after a restart as well as
  // after a change of room.
  EXPECT_EQ(room().shared<Tally>().count, 0);
  add_one();
  engine.go_to_next_room();
  step();
  EXPECT_EQ(std::pair(room().shared<Tally>().count, engine.shared<Tally>().count), std::pair(0, 2));
}

TEST_F(Frame, SearchesMeetChildrenAndMeasureBetweenBoxes) {
  auto& ball = room().create<Ball>({100, 100});
  EXPECT_EQ(room().count<Puppet>(), 1);
  auto& block = room().create<Block>({200, 100});
  ball.sprite = block.sprite = &kTile;
  EXPECT_EQ(room().count<Puppet>(), 2);
  EXPECT_EQ(room().count<Ball>(), 1);
  // Seen from x 160 the block is 40 away sideways and the ball 60, both at the same height.
  EXPECT_EQ(room().nearest<Puppet>({160, 0}), &block);

  // The ball does not count itself. Its box ends at 120 and the block's starts at 180, hence 60.
  // Turned upright, the block starts at 190, and the ball at double width ends at 140, hence 50;
  // the negative scale only mirrors it.
  EXPECT_EQ(ball.distance_to<Puppet>(), 60);
  block.angle = 90_deg;
  ball.scale = {-2, 1};
  EXPECT_NEAR(ball.distance_to(block), 50, kTolerance);

  // At x 160 the ball would reach 200 and overlap the block, which starts at 190, but only a solid
  // instance makes a place unfree. At x 145 it stops at 185.
  EXPECT_TRUE(room().place_free(ball, {160, 100}));
  block.solid = true;
  EXPECT_FALSE(room().place_free(ball, {160, 100}));
  EXPECT_TRUE(room().place_free(ball, {145, 100}));
  EXPECT_TRUE(room().circle_free({260, 100}, 49));
  EXPECT_FALSE(room().circle_free({260, 100}, 51));
}

TEST_F(Frame, EachFingerRaisesItsOwnPointerEventsWhereTheViewPutsIt) {
  room().view = {1000, 0};
  room().create<Diarist>({1100, 100}, log, "");
  input().finger_down(1, {500, 500});
  // With the view at 1000, screen x 100 is room x 1100, where the diarist stands. Finger 3 lands
  // and lifts before the frame, so its lift is held back one frame and both events are seen.
  input().finger_down(2, {100, 100});
  input().finger_down(3, {100, 100});
  input().finger_moved(2, {300, 100});
  input().finger_up(3);
  step();
  EXPECT_EQ(only(std::exchange(log, {}), "finger"),
            (Log{"finger down", "finger down", "finger left"}));
  step();
  EXPECT_EQ(only(log, "finger"), Log{"finger up"});
}

TEST_F(Frame, ASoundPlaysForItsLengthAndALoopUntilItIsStopped) {
  static constexpr Sound kBeep{"beep", "", 3};
  Audio& audio = engine.audio();
  audio.play(kBeep);
  // The sound is 3 frames long: still playing after two steps, over after the third. Stopping a
  // voice ends that one loop, while stopping the sound ends the loop that is left.
  step(2);
  EXPECT_TRUE(audio.playing(kBeep));
  step();
  EXPECT_FALSE(audio.playing(kBeep));

  const Voice first = audio.loop(kBeep);
  const Voice second = audio.loop(kBeep);
  step(10);
  audio.stop(first);
  EXPECT_TRUE(audio.playing(second) && !audio.playing(first));
  audio.stop(kBeep);
  EXPECT_FALSE(audio.playing(second));
}

}  // namespace
}  // namespace kandoria
