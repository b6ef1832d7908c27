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
// The arrow that points a warrior out stands over its power bar, which a held button fills at once.
constexpr Vec2 kArrowOffset{0, -160};

struct Square {
  Vec2 at;
  double side = Block::kSide;
};

struct Arena {
  PerSlot<Vec2> warriors;
  std::vector<Vec2> balls;
  std::vector<Square> blocks;
};

// A mace that falls short drops onto whoever stands below and near its thrower, and a long throw
// at a far rival passes through whoever stands between, so height and the middle weigh most. The
// warriors stand at about one height with the inner ones a little higher; six stand in three tiers.
// A block stands in the middle, over the lowest warriors where they stand in the middle, and turns
// back part of what falls from above or flies straight across. Blocks and balls spoil the easiest
// throws between neighbours.
//
// Every warrior stands further from every other than a full-charge mace flies in its first three
// frames, and every block, and every ball at rest or swung any way round its root, is clear of
// where a mace is born at any aim, so nothing is hit by a mace it never saw fly. The balls hang
// higher than any platform, so a chain never passes behind one however far it swings, and no chain
// hangs under the menu button at rest; a swinging chain may pass behind the half transparent
// button, in some rooms for a good part of a match once the balls have been struck hard.
//
// Every warrior's first throw goes to the right, and the swing turns one way for some slots and the
// other way for the rest, so the rooms are not quite mirror images. A move of 20 units can change
// who wins: sweep again, with the pilots and with seat-blind pressing in every temper, after any
// change, and check that every warrior can still reach every other. `warriors-first-throws` shows
// whom the first maces strike.
Arena arena_for(int players) {
  switch (players) {
    case 2:
      // The two stand well in from the side walls: level with the pocket between a wall's two
      // buttons, the buttons' faces turned back at them most of what they threw behind them. Any
      // nearer each other, and their straight throws end most matches in a few seconds.
      return {.warriors = {{{420, 470}, {860, 470}}},
              .balls = {{594, 300}, {686, 300}},
              .blocks = {{{640, 630}}, {{330, 170}}, {{950, 170}}}};
    case 3:
      // A triangle with its point up: the lone warrior stands in the middle, 115 units above the
      // left warrior and 105 above the right one, who stand well in from the side buttons, where
      // the buttons' faces turn back little of what they throw behind them. The lone warrior's
      // height is touchy: a few units lower, and aimed throws leave it well short of its share.
      // The right warrior, whose swing turns the other way and on whom the first maces of both
      // others fall, stands 10 units higher than its mirror place. With the pair this far below
      // the lone warrior and the balls hanging low over the gaps between them, aimed throws find
      // their marks more slowly, so that a match lasts a while; the balls' roots are so far from
      // every warrior that a ball swung any way never reaches where a mace is born. There is no
      // block: a block between the warriors sent their maces home far more often than they fell
      // back by themselves. The lone warrior is slot 3's, one of the right-hand slots: it stands
      // in the middle, and knocked out it still flies off to the right.
      return {.warriors = {{{440, 490}, {840, 480}, {640, 375}}},
              .balls = {{570, 190}, {720, 190}},
              .blocks = {}};
    case 4:
      // The outer two stand above the inner two, so that the inner ones' maces, when they fall
      // short, drop behind no one; the block between the inner two turns back only the flattest
      // of their throws at each other.
      return {.warriors = {{{195, 375}, {1085, 375}, {790, 480}, {490, 480}}},
              .balls = {{520, 200}, {760, 200}},
              .blocks = {{{640, 460}}}};
    case 5:
      // The middle block stands a little below the line between the two upper warriors, so that
      // half the first maces that the left one throws straight at the right one glance off its
      // top. The right upper warrior's first maces drop on the right lower one, or come back onto
      // it off its button: the right-hand pair stand 10 and 5 units above their mirror places,
      // which makes up for those. The lone warrior's height under the middle block is touchy: a
      // few units higher and the block shields it so well that it wins more than its share. The
      // balls hang high enough that, swung any way, neither comes where an upper warrior's mace is
      // born.
      return {.warriors = {{{210, 470}, {1070, 460}, {770, 345}, {510, 350}, {640, 582}}},
              .balls = {{594, 212}, {686, 212}},
              .blocks = {{{350, 440}}, {{930, 440}}, {{640, 398}}}};
    default:
      // Three tiers: the upper pair stand about 160 above the outer pair and 305 above the lower
      // pair, and a weak throw from above falls steeply onto whoever stands below within its
      // drift. A block over each lower warrior takes that rain, and a small one up and inward of
      // each outer warrior takes the short throws that the upper warrior beside it lets fall
      // there; it is small enough that the straight line between the two passes under it, so the
      // flattest aimed throws either way still do. Each ball hangs up and inward of the upper
      // warrior beside it, its root far enough from that warrior that the ball, swung any way,
      // never reaches where its mace is born, even with its chain stretched by a blow, which adds
      // up to ten. Hung further in, the balls left the right upper warrior far behind when every
      // hold is long.
      //
      // A full first throw goes straight to the right: the left lower warrior's strikes the right
      // lower one, the right lower one's glances off the corner button onto the right outer one,
      // and the upper pair's strike each other or come home. The left outer warrior stands low
      // enough that its own full first throw passes under the block over the left lower warrior
      // and strikes it: 40 units higher, it came home off that block, and the left lower warrior,
      // the only one that no full first throw struck, won far more than its share when every hold
      // is long. The left outer warrior is thus the one that none strikes, but beside the buttons
      // that send its maces home that only brings it up to its share. Standing lower, it takes
      // more of its neighbours' rain, so its cap hangs a little lower than the right one. The
      // right outer warrior stands 32 units higher than the left one: 8 higher still, and it won
      // too many matches of short and long holds mixed; 12 lower, and too few of those in which
      // every hold is long.
      return {
          .warriors = {{{521, 574}, {759, 574}, {832, 268}, {448, 268}, {193, 470}, {1071, 438}}},
          .balls = {{522, 123}, {758, 123}},
          .blocks = {{{517, 444}, 52}, {{763, 444}, 52}, {{291, 320}, 28}, {{989, 309}, 28}}};
  }
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_warriors});
  room.physics().gravity = kGravity;
  room.create<Actor>({}, "obj_controladorj10");

  const Arena arena = arena_for(players);
  for (const Vec2 ball : arena.balls) room.create<Pendulum>(ball - Vec2{0, Pendulum::kLength});
  for (const Square& block : arena.blocks) room.create<Block>(block.at, block.side);
  for (const Slot slot : slots_in_play(players)) {
    const Vec2 at = arena.warriors[slot];
    room.create<Platform>(at + Vec2{0, Warrior::kSoles + Platform::kSize.y / 2});
    room.create<Warrior>(at, slot);
    place_arrow(room, at + kArrowOffset, slot);
  }
}

}  // namespace kandoria::warriors
