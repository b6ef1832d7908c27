#include "games/01_botes/controller.h"

#include "assets/effects.h"
#include "games/01_botes/castaway.h"
#include "games/01_botes/weather.h"

namespace kandoria::botes {
namespace {

constexpr int kCastaways = 2;
constexpr Rect kCastawayWaters{192, 128, 1088, 592};
constexpr double kClearance = 44;  // between a new man and any boat, man, wall or button
constexpr double kWeatherStartX = 1500;
constexpr std::array<double, 4> kCloudLanes{64, 208, 352, 496};
constexpr Range kStreakLanes{10, 576};
constexpr double kWaterSoundGain = 0.5;

}  // namespace

void Controller::created() {
  // It touches nothing: its shape is only the room that a new man needs.
  add_body({.kind = BodyKind::kStatic, .shape = Shape::circle(Castaway::kRadius + kClearance)});
  engine().audio().set_gain(snd_splash, kWaterSoundGain);
  engine().audio().set_gain(snd_enelagua, kWaterSoundGain);
  await_cloud();
  await_streak();
}

void Controller::step() {
  if (!state().juego) return;
  const auto [xcrear, ycrear] = random().point_in(kCastawayWaters);
  const int cuantoshay = room().count<Castaway>();
  if (cuantoshay < kCastaways && room().place_free(*this, {xcrear, ycrear})) {
    create<Castaway>({xcrear, ycrear});
  }
}

void Controller::send_cloud() {
  create<SeaCloud>({kWeatherStartX, random().pick(kCloudLanes)});
  await_cloud();
}

void Controller::send_streak() {
  create<Streak>({kWeatherStartX, random().real(kStreakLanes)});
  await_streak();
}

}  // namespace kandoria::botes
