#include "assets/28_columnas.h"

#include <array>

#include "effects/solids.h"
#include "games/28_columnas/column.h"
#include "games/28_columnas/exit_door.h"
#include "games/28_columnas/runner.h"
#include "rooms/layouts.h"

namespace kandoria::columnas {
namespace {

constexpr Vec2 kGravity{0, 0.5};
constexpr double kGround = 548;  // the far edge of the track
constexpr int kTrackWidth = 84;
constexpr double kWallThickness = 120;
constexpr double kRunnerY = kGround - spr_hombre_lentes_quieto.box->bottom;
constexpr Vec2 kDoor{1160, 520};

// Sixteen steps of its fall put a column's foot exactly on the ground. The gaps between the columns
// are over two runners wide.
constexpr double kColumnY = 32;
constexpr std::array<double, 6> kColumnXs{230, 394, 558, 722, 886, 1050};

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_columnas});
  room.physics().gravity = kGravity;

  place_wall(room, {kScreen.left, kGround, kScreen.right, kScreen.bottom});
  place_wall(room, {kScreen.left - kWallThickness, kScreen.top, kScreen.left, kScreen.bottom});
  place_wall(room, {kScreen.right, kScreen.top, kScreen.right + kWallThickness, kScreen.bottom});
  for (const double x : kColumnXs) room.create<Column>({x, kColumnY});
  room.create<ExitDoor>(kDoor);
  for (const Slot slot : slots_in_play(players)) {
    // The lanes follow the order of the markers, with the first slot's lowest.
    const int lane = kTrackWidth * (players - slot.index()) / (players + 1);
    room.create<Runner>({Runner::xini, kRunnerY}, slot, lane);
  }
}

}  // namespace kandoria::columnas
