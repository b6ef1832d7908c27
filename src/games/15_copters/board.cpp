#include "games/15_copters/board.h"

#include "assets/15_copters.h"
#include "effects/solids.h"
#include "games/15_copters/copter.h"
#include "games/15_copters/landscape.h"

namespace kandoria::copters {
namespace {

constexpr PerSlot<TypeName> kBoards{{"obj_tablaj11", "obj_tabla2j11", "obj_tabla3j11",
                                     "obj_tabla4j11", "obj_tabla5j11", "obj_tabla6j11"}};

}  // namespace

Board::Board(Slot slot) : Actor(kBoards[slot]), slot_(slot) {}

void Board::created() {
  sprite = &spr_tablaj11;
  frame = slot_.index();
  depth = -2;  // in front of the castaways, to show whose they are
  // The shape is shorter than the picture, which so reaches in behind a castaway that holds it.
  // More drag than the copter's makes it trail, and soon stops it swinging.
  add_body({.shape = Shape::line({{-6, 0}, {6, 0}}, 14),
            .mass = 0.3,
            .drag = 0.03,
            .friction = 0,
            .fixed_rotation = true});
  collides_with<Ground>();
  collides_with<Wall>();
}

void Board::step() {
  if (player_in<Copter>(room(), slot_) == nullptr) remove();
}

}  // namespace kandoria::copters
