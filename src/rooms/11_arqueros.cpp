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

// Where the archers stand, for 2 to 6 players. A cap shields its archer from below, so the high
// ones stand in the crossfire. The bows' angles differ by slot, so an exact mirror is not fairest.
constexpr std::array<PerSlot<Vec2>, kMaxPlayers - kMinPlayers + 1> kPlaces{{
    {{{300, 470}, {980, 470}}},
    {{{240, 420}, {840, 480}, {1060, 330}}},
    {{{250, 490}, {1030, 490}, {800, 340}, {480, 330}}},
    {{{450, 555}, {1000, 530}, {780, 305}, {525, 290}, {215, 430}}},
    {{{420, 560}, {880, 560}, {760, 270}, {510, 290}, {215, 450}, {1065, 440}}},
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
