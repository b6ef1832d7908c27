/*
 * Fills the menu room, which scrolls sideways, and the meadow that other screens reuse. The tiles
 * stand in a grid, the promotion button follows the last column, and the room's width follows from
 * the button, so all three move with the number of games. The meadow also brings the scroller,
 * which the menu's swipe hint refers to.
 */
#include "rooms/menu.h"

#include "assets/match_frame.h"
#include "match_frame/menu_buttons.h"
#include "match_frame/menu_decoration.h"
#include "match_frame/menu_scroller.h"
#include "match_frame/menu_tile.h"
#include "match_frame/random_pick.h"

namespace kandoria {
namespace {

// The strip of tiles ends above the buttons' key rectangles. At rest the screen's edge cuts through
// a column, which shows that there is more.
constexpr int kRows = 2;
// The division drops a remainder, so the number of games must be even for each to have a tile.
constexpr int kColumns = SharedState::cantidadjuegos / kRows;
constexpr Vec2 kFirstTile{224, 274};
constexpr Vec2 kTilePitch{220, 170};
constexpr double kStripMiddle = 360;
// One pitch beyond the last column, and 30 units more.
constexpr Vec2 kPromotion{kFirstTile.x + kColumns * kTilePitch.x + 30, kStripMiddle};
constexpr double kRoomWidth = kPromotion.x + 150;

// Each player's flag hangs on that player's side of the screen.
constexpr struct {
  Slot slot;
  double x;
} kFlags[] = {{{1}, 76}, {{4}, 186}, {{5}, 296}, {{6}, 992}, {{3}, 1102}, {{2}, 1212}};
constexpr double kFlagsY = 92;

constexpr struct {
  double x;
  Angle lean;
  double size;
} kTufts[] = {{14, -8_deg, 1},    {160, 4_deg, 0.6},  {226, -4_deg, 0.8}, {348, 6_deg, 0.7},
              {930, -6_deg, 0.7}, {1052, 4_deg, 0.8}, {1118, 0_deg, 0.6}, {1266, 8_deg, 1}};

void place_tiles(Room& room) {
  // Goes down each column before moving right. A tile is told only its place, not its game.
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      room.create<GameTile>(kFirstTile + Vec2{column * kTilePitch.x, row * kTilePitch.y});
    }
  }
}

}  // namespace

void lay_out_meadow(Room& room) {
  room.create<Scroller>({});
  room.create<Fixture>({640, 92}, "obj_titulo", spr_titulo);
  for (const auto& [x, lean, size] : kTufts) {
    room.create<Grass>({x, kScreen.bottom}, lean).set_scale(size);
  }
}

void lay_out_menu(Room& room) {
  room.size.x = kRoomWidth;
  lay_out_meadow(room);
  for (const auto& [slot, x] : kFlags) room.create<Flag>({x, kFlagsY}, slot);

  room.create<DarkBand>({kScreen.centre().x, kStripMiddle});
  // Looks up the scroller made by lay_out_meadow(), so the meadow has to be laid out first.
  room.create<SwipeHint>({60, kStripMiddle}, *room.oldest<Scroller>());
  place_tiles(room);
  room.create<PromotionButton>(kPromotion);

  room.create<SoundButton>({438, 630});
  room.create<PlayButton>({640, 594});
  room.create<PlayerCountButton>({842, 630});
}

}  // namespace kandoria
