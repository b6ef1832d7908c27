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
constexpr double kGround = 600;
constexpr double kWallThickness = 120;
constexpr double kRunnerY = kGround - spr_hombre_lentes_quieto.box->bottom;
constexpr Vec2 kDoor{1180, kGround - spr_puerta_exit_26.box->bottom};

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
    room.create<Runner>({Runner::xini, kRunnerY}, slot);
  }
}

}  // namespace kandoria::columnas
