#include "games/15_copters/castaway.h"

#include <array>

#include "assets/15_copters.h"
#include "effects/solids.h"
#include "games/15_copters/landscape.h"
#include "match_frame/player_button.h"

namespace kandoria::copters {
namespace {

constexpr int kClingingFrame = 7;
constexpr std::array kGrabSounds{&snd_agarra1, &snd_agarra2};

// He is round, so that two laden boards cannot hook into each other, and small enough for a board
// with one above and one below to pass between two buttons.
constexpr double kRadius = 23;

}  // namespace

void Castaway::created() {
  sprite = &spr_hombrecito;
  animation_speed = 0.2;
  depth = -1;
  add_body({.shape = Shape::circle(kRadius, {0, kHalfHeight - kRadius}),
            .mass = 0.2,
            .drag = 0.03,
            .friction = 0.1,
            .fixed_rotation = true});
  collides_with<Ground>();
  collides_with<Islet>();
  collides_with<Wall>();
  collides_with<PlayerButton>();
  collides_with<Board>().then(&Castaway::grab);
}

void Castaway::step() {
  set_scale(scale_near_ground(*this));
  if (!melleva) return;
  animation_speed = 0;
  frame = kClingingFrame;
}

void Castaway::grab(Board& board) {
  if (melleva) return;
  room().physics().join(*this, board, RevoluteJoint{.anchor = position, .limits = kLocked});
  play(kGrabSounds);
  melleva = board.slot();
}

// One that leaves by himself goes too, or he would take up a castaway's place for good.
void Castaway::outside_room() {
  if (melleva) {
    ++state().puntajeparcial[*melleva];
    play(melleva->number % 2 == 1 ? snd_rescate1 : snd_rescate2);
  }
  remove();
}

void Castaway::draw(Canvas& canvas) {
  if (state().juego) draw_self(canvas);
}

}  // namespace kandoria::copters
