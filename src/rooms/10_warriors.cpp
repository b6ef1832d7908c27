#include <vector>

#include "assets/10_warriors.h"
#include "effects/identifying_arrow.h"
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/pendulum.h"
#include "games/10_warriors/warrior.h"
#include "rooms/layouts.h"

namespace kandoria::warriors {
namespace {

constexpr Vec2 kGravity{0, 0.2};
constexpr Vec2 kArrowOffset{0, -108};

struct Arena {
  PerSlot<Vec2> warriors;
  std::vector<Vec2> balls;
  std::vector<Vec2> blocks;
};

// The warriors stand in a ring. A hit re-arms its thrower at once, so blocks and balls spoil the
// easiest throws between neighbours and roof the lowest seats. Each must leave a way round it.
Arena arena_for(int players) {
  switch (players) {
    case 2:
      return {.warriors = {{{250, 500}, {1030, 500}}},
              .balls = {{594, 300}, {686, 300}},
              .blocks = {{640, 630}, {330, 170}, {950, 170}}};
    case 3:
      return {.warriors = {{{230, 440}, {1050, 430}, {720, 230}}},
              .balls = {{630, 490}},
              .blocks = {{460, 260}, {870, 230}}};
    case 4:
      return {.warriors = {{{210, 540}, {1070, 540}, {980, 230}, {300, 230}}},
              .balls = {{560, 370}, {720, 370}},
              .blocks = {{200, 370}, {1080, 370}}};
    case 5:
      return {.warriors = {{{500, 590}, {1040, 520}, {880, 230}, {460, 190}, {205, 390}}},
              .balls = {{750, 480}},
              .blocks = {{300, 230}, {440, 420}, {620, 140}, {1000, 310}}};
    default:
      return {
          .warriors = {{{455, 590}, {825, 590}, {810, 190}, {470, 190}, {215, 380}, {1065, 380}}},
          .balls = {{640, 230}},
          .blocks = {{410, 420}, {870, 420}, {310, 550}, {970, 550}, {640, 588}}};
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_warriors});
  room.physics().gravity = kGravity;
  room.create<Actor>({}, "obj_controladorj10");

  const Arena arena = arena_for(players);
  for (const Vec2 ball : arena.balls) room.create<Pendulum>(ball - Vec2{0, Pendulum::kLength});
  for (const Vec2 block : arena.blocks) room.create<Block>(block);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = arena.warriors[slot];
    room.create<Platform>(at + Vec2{0, Warrior::kSoles + Platform::kSize.y / 2});
    room.create<Warrior>(at, slot);
    place_arrow(room, at + kArrowOffset, slot);
  }
}

}  // namespace kandoria::warriors
