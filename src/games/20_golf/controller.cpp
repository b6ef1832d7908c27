/*
 * Schedules islands and clouds by alarm, and in each step sets the view and refills empty tees. An
 * island is due when play is on, none exists and puedocrearplat is set. That flag drops at once
 * and returns only when pause_ fires, or every step of the wait would set the island alarm again.
 */
#include "games/20_golf/controller.h"

#include "games/20_golf/ball.h"
#include "games/20_golf/course.h"
#include "games/20_golf/island.h"

namespace kandoria::golf {
namespace {

constexpr int kFirstCloudDelay = 120;
constexpr Rect kCloudStart{1380, 36, 1380, 168};
constexpr int kIslandDelay = 30;
constexpr int kPauseAfterIsland = 60;
constexpr double kShake = 5;
constexpr double xmenor = 564;
constexpr double xmayor = 716;
constexpr double kIslandStartY = 716;

}  // namespace

void Controller::created() {
  cloud_.set(kFirstCloudDelay);
  view_at_rest_ = room().view;
}

void Controller::step() {
  if (state().juego && puedocrearplat && !room().exists<Island>()) {
    island_.set(kIslandDelay);
    puedocrearplat = false;
  }
  const bool shaking = room().shared<CourseState>().temblar;
  // Each shake is measured from the resting view, not from the last one, so the view cannot wander
  // off.
  room().view = shaking ? random().point_near(view_at_rest_, kShake) : view_at_rest_;
  if (state().juego) replace_missing_balls();
}

void Controller::send_cloud() {
  if (state().juego) create<SlowCloud>(random().point_in(kCloudStart));
  // Set again even if no cloud was sent, so that clouds resume with play.
  cloud_.set(random().whole(500, 800));
}

void Controller::raise_island() {
  // Kinds 1 to 3 each have 3 chances in 11, kinds 4 and 5 one each.
  const int kind = random().pick({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5});
  create<Island>({random().real(xmenor, xmayor), kIslandStartY}, kind);
  pause_.set(kPauseAfterIsland);
}

void Controller::replace_missing_balls() {
  for (const Golfer& golfer : room().all<Golfer>()) {
    const auto start = golfer.ball_start();
    if (start && nearest_ball(room(), golfer.slot(), *start) == nullptr) {
      create<Ball>(*start, golfer.slot());
    }
  }
}

}  // namespace kandoria::golf
