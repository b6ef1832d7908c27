/*
 * Walks a fighter to and fro, throws a sword on a press and arms the fighter again after a wait.
 * The sprite itself is the armed state: armed() compares it, and walking, throwing and the pointer
 * depend on the answer, so setting another sprite changes what the fighter can do. Hits are sensed
 * here and not by the sword.
 */
#include "games/12_swords/fighter.h"

#include "assets/12_swords.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/12_swords/dead_fighter.h"
#include "games/12_swords/limit.h"
#include "games/12_swords/sword.h"
#include "games/kit/ledger.h"
#include "runtime/flourish.h"

namespace kandoria::swords {
namespace {

constexpr int kStartDelay = 10;
constexpr int kUnarmedFrames = 60;
constexpr double kWalkSpeed = 3.75;
constexpr Angle kPointerTurn = 6_deg;
constexpr int kShards = 50;

constexpr PerSlot<TypeName> kTypes{
    {"obj_p1j4_2", "obj_p2j4_2", "obj_p3j4_2", "obj_p4j4_2", "obj_p5j4_2", "obj_p6j4_2"}};

}  // namespace

Fighter::Fighter(Slot slot) : Contender(kTypes[slot], slot, kStartDelay), sentido(slot.inward()) {}

bool Fighter::armed() const { return sprite == &slot().sprite(kArmedSprites); }

Angle Fighter::turn() const { return kPointerTurn * slot().inward(); }

Vec2 Fighter::stride() const { return {armed() ? sentido * kWalkSpeed : 0, 0}; }

void Fighter::created() {
  Contender::created();
  arm();
  animation_speed = 0.2;
  add_body({.shape = Shape::box({-19, -41, 19, kSoles}), .fixed_rotation = true});
  collides_with<Wall>();
  // This sets the sign and does not flip it, so touching the lantern for several frames cannot
  // turn the fighter round again.
  senses<Limit>().then([this](const Limit& limit) { sentido = limit.way_back(); });
  senses<Sword>()
      .only_if([this](const Sword& sword) { return sword.slot() != slot(); })
      .then(&Fighter::hit_by);
}

void Fighter::arm() { sprite = &slot().sprite(kArmedSprites); }

void Fighter::pressed() {
  // A press while unarmed does nothing, so it cannot put off the alarm either.
  if (!state().juego || !armed()) return;
  create<Sword>(position, slot(), rotacion);
  sprite = &slot().sprite(kUnarmedSprites);
  // At 6 degrees a frame the pointer makes a full turn in these 60 frames, so in play the new
  // sword points about where the last one did.
  rearm_.set(kUnarmedFrames);
}

void Fighter::step() {
  if (!state().juego) {
    animation_speed = 0;
  } else if (armed()) {
    position += stride();
    // A fighter whose inward sign is -1 gets -1 * -1 = +1 while it walks inward, and +1 * -1 = -1,
    // the mirrored picture, on its way back.
    scale.x = sentido * slot().inward();  // its sprites face the middle of the screen
  }
  if (out_of_lives()) {
    create<DeadFighter>(position, *this);
    knock_out();
  }
  win_if_last_one_standing();
}

void Fighter::hit_by(Sword& sword) {
  cost_a_point(*this, sword, sword.slot());
  // The shards fill the sword's area, so they are made before the sword is removed.
  burst(room(), obj_particulaslentas, kShards, sword.sprite_area(),
        {&spr_part_humo1, &spr_part_neutra, &slot().sprite(kColourParticles)});
  sword.remove();
  play(snd_enelblancoj2);
  show_ring(room(), spr_anillo, position, {EffectSize::kMedium, kWhite, EffectLayer::kAbove});
}

void Fighter::draw(Canvas& canvas) {
  draw_self(canvas);
  // Turned before the pointer is drawn, so the picture shows the very angle that the next throw
  // takes.
  if (state().juego) rotacion += turn();
  if (armed()) canvas.sprite(slot().sprite(kPointers), position, {.angle = rotacion});
}

}  // namespace kandoria::swords
