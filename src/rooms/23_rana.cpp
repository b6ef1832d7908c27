#include <array>

#include "assets/23_rana.h"
#include "games/23_rana/frog.h"
#include "games/23_rana/swamp.h"
#include "rooms/layouts.h"

namespace kandoria::rana {
namespace {

// The logs lie in columns, and every hop to the next column is equally long. The way zigzags too
// sharply to be taken in a straight line. Frogs turn clockwise, so a bend to the right takes a
// moment and one to the left nearly a whole turn; every route has three of those.
struct Column {
  double top;  // the y of its first log
  int logs;
};

constexpr std::array<Column, 7> kColumns{
    {{72, 3}, {72, 3}, {164, 3}, {140, 3}, {232, 3}, {208, 3}, {116, 4}}};
constexpr double kFirstColumn = 300;
constexpr double kRowGap = 184;
constexpr double kHop = 138;
constexpr Rect kJetty{1134, -200, 1480, 920};

// The way from a start log to the first column. Each climbs, so that the next bend is to the right.
struct Approach {
  Angle heading;
  Angle start_facing;  // leaves a moment to find one's frog before it lines up
};

constexpr Approach kAlone{36_deg, 200_deg};
// Two frogs bound for one log line up with it at nearly the same moment.
constexpr Approach kShallow{17_deg, 180_deg};
constexpr Approach kSteep{55_deg, 217_deg};
// One that has a log to itself, while the others must share, starts a little behind.
constexpr Approach kOddOneOut{36_deg, 255_deg};

struct Start {
  int row;
  Approach approach;
};

// As near its button's height as can be.
constexpr Seating<Start> kStarts{{
    {{{2, kAlone}, {1, kAlone}}},
    {{{2, kAlone}, {1, kAlone}, {0, kAlone}}},
    {{{2, kSteep}, {2, kShallow}, {0, kSteep}, {0, kShallow}}},
    {{{2, kSteep}, {2, kShallow}, {0, kSteep}, {0, kShallow}, {1, kOddOneOut}}},
    {{{2, kSteep}, {2, kShallow}, {0, kSteep}, {0, kShallow}, {1, kShallow}, {1, kSteep}}},
}};

void place_columns(Room& room) {
  Vec2 top{kFirstColumn - kHop, kColumns.front().top};
  for (const Column& column : kColumns) {
    const double sideways = column.top - top.y;
    top += {std::sqrt(kHop * kHop - sideways * sideways), sideways};
    for (int i = 0; i < column.logs; ++i) room.create<Log>(top + Vec2{0, i * kRowGap});
  }
}

void place_frog(Room& room, Slot slot, const Start& start) {
  const Vec2 first_log{kFirstColumn, kColumns.front().top + start.row * kRowGap};
  const Vec2 start_log = first_log - polar(kHop, start.approach.heading);
  room.create<Log>(start_log);
  room.create<Frog>(start_log, slot, start.approach.start_facing);
}

}  // namespace

void lay_out(Room& room, int players) {
  room.backgrounds.push_back({&spr_fondo_rana});
  room.create<Controller>({});
  room.create<Goal>(kJetty.centre(), kJetty.size());
  place_columns(room);
  for (const Slot slot : slots_in_play(players)) {
    place_frog(room, slot, kStarts.at(slot, players));
  }
}

}  // namespace kandoria::rana
