/*
 * Decides frame by frame whether a runner goes on or waits, from the gap to the next column and
 * the movement of its foot. The random margins are drawn once per approach and hold until another
 * column is next or the runner is thrown back.
 */
#include <utility>

#include "games/28_columnas/column.h"
#include "games/28_columnas/runner.h"
#include "playtest/pilot.h"

namespace kandoria::columnas {
namespace {

// Runs up to the next column and waits for it to rise. Now and then it chances one that is up
// already.
class ColumnsPilot final : public playtest::Pilot {
 public:
  using Pilot::Pilot;

 private:
  bool wants_button_down() override {
    const auto* runner = own<Runner>();
    if (runner == nullptr) return false;
    const Rect self = runner->bounds();
    const auto* column = room().nearest<Column>(
        self.centre(), [&](const Column& other) { return other.bounds().right >= self.left; });
    if (column == nullptr) return true;
    const bool sent_back = self.left < std::exchange(last_x_, self.left) - 1;
    if (column != watched_ || sent_back) size_up(*column);

    const Rect shaft = column->bounds();
    // Positive while the foot moves up. On the frame of sizing up it is 0, so a daring pilot may
    // go at once.
    const double rise = std::exchange(last_foot_, shaft.bottom) - shaft.bottom;
    const double gap = shaft.left - self.right;
    if (gap < 0 || gap > stop_short_) return true;
    // With the head at 500, a headroom of 100 waits for the foot to reach 400, while -60 already
    // accepts 560.
    if (shaft.bottom > self.top - headroom_) return false;
    return rise > 0 || (rise == 0 && daring_);
  }

  void size_up(const Column& column) {
    watched_ = &column;
    last_foot_ = column.bounds().bottom;
    stop_short_ = random().real(8, 45);
    headroom_ = random().real(-60, 120);
    daring_ = random().one_in(3);
  }

  const Column* watched_ = nullptr;
  double last_x_ = 0;
  double last_foot_ = 0;
  double stop_short_ = 0;
  double headroom_ = 0;
  bool daring_ = false;
};

const playtest::PilotOfGame<ColumnsPilot> kPilot(28);

}  // namespace
}  // namespace kandoria::columnas
