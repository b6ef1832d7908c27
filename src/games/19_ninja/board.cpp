/*
 * Draws a crack as deep as the damage recorded for its slot in the shared contest, and removes the
 * board once that damage reaches the breaking point. The test in step() and the key handler both
 * do no more than call remove(); the sound and the splinters come from removed(), so both ways of
 * breaking look and sound the same.
 */
#include "games/19_ninja/board.h"

#include "assets/19_ninja.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "games/19_ninja/contest.h"

namespace kandoria::ninja {
namespace {

constexpr PerSlot<TypeName> kBoards{{"obj_maderas1_39", "obj_maderas2_39", "obj_maderas3_39",
                                     "obj_maderas4_39", "obj_maderas5_39", "obj_maderas6_39"}};

constexpr Vec2 kCrackOffset{0, -34};
constexpr int kSplinters = 100;
constexpr int kLargeSplinters = 60;
constexpr Range kLargeSplinterScale{1, 2};
constexpr Key kBreakTestKey = Key::kF10;

}  // namespace

Board::Board(Slot slot) : Actor(kBoards[slot]), slot_(slot) {}

void Board::created() {
  sprite = &spr_maderas_39;
  // Only the board of slot 1 listens. The key removes it without changing its damage, so the
  // referee sees no winner in that.
  if (slot_ == Slot{1}) listen_to(kBreakTestKey);
}

double Board::damage() const { return room().shared<Contest>().dano_39[slot_]; }

void Board::step() {
  if (damage() >= kBreakingDamage) remove();
}

void Board::removed() {
  play(snd_rompe39);
  if (slot_ == Slot{1}) {
    burst_into_large_splinters();
  } else {
    burst(room(), obj_particulasmaslentas, kSplinters, sprite_area(),
          {&spr_part_madera1, &spr_part_madera2, &spr_part_escombro});
  }
}

void Board::burst_into_large_splinters() {
  for (int i = 0; i < kLargeSplinters; ++i) {
    const Sprite* wood = random().pick({&spr_part_madera1, &spr_part_madera2});
    create<Particle>(random().point_in(sprite_area()), obj_particulasmaslentas, *wood)
        .set_scale(random().real(kLargeSplinterScale));
  }
}

void Board::draw(Canvas& canvas) {
  draw_self(canvas);
  // The strip taken from the crack picture is as tall as the damage: 12.5 damage shows its top
  // 12.5 rows, and a punch of 0.5 adds half a row.
  canvas.sprite_part(spr_rotura_39, 0, {0, 0, spr_rotura_39.size().x, damage()},
                     position + kCrackOffset);
}

}  // namespace kandoria::ninja
