/*
 * Shows one game per tile and enters it on a tap. After the play key is released, the tiles
 * flicker through random pictures for as long as the shared azar flag is set, then settle on the
 * chosen game.
 */
#include "match_frame/menu_tile.h"

#include "assets/match_frame.h"
#include "assets/tiles.h"
#include "match_frame/menu_buttons.h"
#include "match_frame/room_table.h"

namespace kandoria {
namespace {

constexpr int kLongestTap = 15;
constexpr double kTapReach = 8;
constexpr int kSpinDelay = 5;
constexpr int kSpinInterval = 4;

}  // namespace

void GameTile::created() {
  sprite = &spr_recuadro;
  // Advances the shared index first, so tiles created one after another show successive games,
  // wrapping at the end.
  frame = ++state().imageindex % SharedState::cantidadjuegos;
  listen_to(kPlayKey);
}

void GameTile::key_released(Key /*key*/) { spin_.set(kSpinDelay); }

void GameTile::spin() {
  if (state().azar) {
    frame = random().rounded(0, SharedState::cantidadjuegos - 1);
    // Rearms itself only while azar is set; once that is cleared, the next alarm shows juegoazar
    // and the spinning ends.
    spin_.set(kSpinInterval);
  } else {
    frame = state().juegoazar;
  }
}

void GameTile::pointer_pressed_anywhere(Vec2 at) {
  xpress = at.x;
  ypress = at.y;
  press_on_screen_ = at - room().shown_view();
  elijo = true;
  press_expires_.set(kLongestTap);
}

void GameTile::pointer_released(Vec2 at) {
  // During a spin the frame is a random picture, not the tile's game, so taps are ignored.
  if (state().azar || !is_tap(at)) return;
  state().juegoazar = static_cast<int>(frame);
  enter_game(engine(), state().juegoazar);
}

// The room follows a dragging finger, so only the screen can tell a quick swipe from a tap.
bool GameTile::is_tap(Vec2 release) const {
  // If a finger swipes 60 and the view follows by 58, the room distance is only 2, but the screen
  // distance of 60 rules out a tap.
  return elijo && distance(release, {xpress, ypress}) < kTapReach &&
         distance(release - room().shown_view(), press_on_screen_) < kTapReach;
}

void GameTile::draw(Canvas& canvas) {
  draw_self(canvas);
  canvas.sprite(spr_marco, position);
}

}  // namespace kandoria
