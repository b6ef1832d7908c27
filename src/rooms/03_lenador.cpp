#include "assets/03_lenador.h"
#include "effects/prop.h"
#include "effects/solids.h"
#include "games/03_lenador/circling_cloud.h"
#include "games/03_lenador/log.h"
#include "games/03_lenador/lumberjack.h"
#include "rooms/layouts.h"

namespace kandoria::lenador {
namespace {

constexpr Vec2 kRampPlace{kScreen.centre().x, 556};
constexpr Rect kGround{-100, kRampPlace.y, 1380, 720};
constexpr Vec2 kGravity{0, 0.55};
constexpr int kChuteDepth = -1;   // in front of the logs
constexpr double kNearest = 270;  // from the ramp
constexpr double kFarthest = 480;

void place_sky(Room& room) {
  for (const Vec2 at : {Vec2{-500, 70}, {560, 110}, {1500, 90}}) {
    room.create<CirclingCloud>(at, obj_nube1, spr_nube1);
  }
  for (const Vec2 at : {Vec2{330, 140}, {940, 80}, {1700, 120}}) {
    room.create<CirclingCloud>(at, obj_nube2, spr_nube2);
  }
  room.create<Prop>({kScreen.left, 0}, spr_copa_abeto, layer::kScenery);
  room.create<Prop>({kScreen.right, 0}, spr_copa_abeto, layer::kScenery).scale.x = -1;
}

// Those of one side share its stretch of ground evenly, and a lone one stands in the middle.
Vec2 standing_place(Slot slot, int players) {
  const int seat = seat_in_row(slot, players);
  const int on_left = seats_on_left(players);
  const int on_this_side = slot.on_left() ? on_left : players - on_left;
  const int from_outside = slot.on_left() ? seat : players - 1 - seat;
  const double along = on_this_side == 1 ? 0.5 : from_outside / (on_this_side - 1.0);
  return kRampPlace -
         Vec2{slot.inward() * std::lerp(kFarthest, kNearest, along), Lumberjack::kSoles};
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_lenador});
  room.physics().gravity = kGravity;
  place_sky(room);
  place_wall(room, kGround);
  room.create<Ramp>(kRampPlace);
  room.create<Prop>({kRampPlace.x, 0}, spr_tolvas, kChuteDepth);
  for (const Slot slot : slots_in_play(players)) {
    auto& lumberjack = room.create<Lumberjack>(standing_place(slot, players), slot);
    // All face the ramp. Of those on the right, only green is not drawn that way.
    if (slot == Slot{3}) lumberjack.scale.x = -1;
  }
}

}  // namespace kandoria::lenador
