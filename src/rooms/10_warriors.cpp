#include <vector>

#include "assets/10_warriors.h"
#include "effects/identifying_arrow.h"
#include "games/10_warriors/obstacles.h"
#include "games/10_warriors/pendulum.h"
#include "games/10_warriors/warrior.h"
#include "rooms/layouts.h"

namespace kandoria::warriors {
namespace {

constexpr Vec2 kGravity{0, 0.3};
constexpr Vec2 kArrowOffset{0, -108};

struct Arena {
  PerSlot<Vec2> warriors;
  std::vector<Vec2> balls;
  std::vector<Vec2> blocks;
};

// The warriors stand in a ring. Height is an advantage, so the high ones stand closer together.
Arena arena_for(int players) {
  switch (players) {
    case 2:
      return {.warriors = {{{250, 500}, {1030, 500}}},
              .balls = {{594, 300}, {686, 300}},
              .blocks = {{640, 630}, {330, 170}, {950, 170}}};
    case 3:
      return {.warriors = {{{215, 420}, {1010, 570}, {690, 200}}},
              .balls = {{850, 340}},
              .blocks = {{500, 630}, {1060, 200}}};
    case 4:
      return {.warriors = {{{250, 520}, {1030, 520}, {820, 190}, {460, 190}}},
              .balls = {{594, 420}, {686, 420}},
              .blocks = {{230, 170}, {1050, 170}}};
    case 5:
      return {.warriors = {{{500, 580}, {1020, 480}, {830, 170}, {450, 170}, {205, 420}}},
              .balls = {{700, 440}},
              .blocks = {{230, 140}, {760, 640}}};
    default:
      return {
          .warriors = {{{445, 580}, {835, 580}, {810, 190}, {470, 190}, {205, 390}, {1075, 390}}},
          .balls = {{640, 480}},
          .blocks = {{230, 140}, {1050, 140}, {230, 630}, {1050, 630}}};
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
