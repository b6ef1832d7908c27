#include "assets/11_arqueros.h"
#include "effects/solids.h"
#include "games/11_arqueros/archer.h"
#include "games/11_arqueros/cloud_sender.h"
#include "rooms/layouts.h"

namespace kandoria::arqueros {
namespace {

constexpr Vec2 kGravity{0, 0.36};
constexpr double kGround = 668;
constexpr double kTrunkWidth = 36;
constexpr double kCapTop = -14;

// Where the archers stand, for 2 to 6 players. No cap is straight above another, where it would
// shield its archer from the one below.
constexpr std::array<PerSlot<Vec2>, kMaxPlayers - kMinPlayers + 1> kPlaces{{
    {{{290, 470}, {990, 470}}},
    {{{240, 380}, {840, 520}, {1060, 220}}},
    {{{450, 550}, {830, 550}, {1020, 260}, {260, 260}}},
    {{{500, 560}, {1020, 520}, {860, 230}, {420, 200}, {215, 410}}},
    {{{420, 560}, {860, 560}, {770, 230}, {510, 230}, {210, 400}, {1070, 400}}},
}};

void place_solid(Room& room, Vec2 at, const Shape& shape, const Sprite& picture) {
  auto& wall = room.create<Wall>(at, shape);
  wall.sprite = &picture;
  wall.depth = 1;
}

void place_glade(Room& room) {
  constexpr double kThick = 100;
  place_solid(room, {}, Shape::box({0, kGround, kScreen.right, kGround + kThick}), spr_suelo);
  place_wall(room, {-kThick, -kThick, kTrunkWidth, kGround});
  place_wall(room, {kScreen.right - kTrunkWidth, -kThick, kScreen.right + kThick, kGround});
}

// Its cap is solid, and its stalk is scenery.
void place_toadstool(Room& room, Vec2 at) {
  const Shape cap =
      Shape::polygon({{-26, kCapTop}, {26, kCapTop}, {42, 0}, {38, 12}, {-38, 12}, {-42, 0}});
  place_solid(room, at, cap, spr_hongo);
  room.backgrounds.push_back({&spr_tallo, at});
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_arqueros});
  room.physics().gravity = kGravity;
  place_glade(room);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = kPlaces.at(players - kMinPlayers)[slot];
    place_toadstool(room, at + Vec2{0, Archer::kSoles - kCapTop});
    room.create<Archer>(at, slot);
  }

  room.create<CloudSender>({});
  if (players == 2) {
    for (const Vec2 at : {Vec2{420, 120}, {760, 70}, {1040, 140}}) place_faint_cloud(room, at);
  }
}

}  // namespace kandoria::arqueros
