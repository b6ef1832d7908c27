/*
 * Runs an eater: held() and released() switch avanzando and sonar, and step() turns that into a
 * run or a turn on the spot. Two effects lie over this, each ended by its own alarm: boost()
 * raises velocidad, and daze() sets explotado, which selects a slower Pace, silences the chomp and
 * adds smoke and soot. They are independent and can overlap. Further alarms time the chomps, the
 * groan and, for the first slot, the blinking.
 */
#include "games/09_pac/eater.h"

#include "assets/09_pac.h"
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "effects/sound_groups.h"
#include "effects/trail.h"
#include "games/09_pac/items.h"
#include "match_frame/player_button.h"

namespace kandoria::pac {
namespace {

constexpr int kFirstChomp = 5;
constexpr int kFramesBetweenChomps = 10;
constexpr int kBoostFrames = 300;
constexpr int kDazeFrames = 480;
constexpr int kGroanDelay = 15;
constexpr int kBumpSoundPause = 250;
constexpr int kBlinkFrames = 10;
constexpr double kSparkReach = 30;
constexpr double kSmokeReach = 25;
constexpr Range kSmokeScale{0.1, 0.3};
constexpr int kFramesPerPuff = 5;  // on average
constexpr double kSootAlpha = 0.5;

// It runs at 9.5 units a frame, which draws its trail well out from under it. The top speed keeps a
// boosted run short of a blur.
constexpr double kMass = 1.3;
constexpr double kDrag = 0.168;
constexpr double kTopSpeed = 16;

struct Pace {
  double turn;
  double idle_animation;
  double force_share;
};

// The values are turn, idle animation speed and share of the force. A dazed eater runs with 150 *
// 0.1 = 15, and with 350 * 0.1 = 35 if it is boosted as well.
constexpr Pace kClearPace{4, 0.2, 1};
constexpr Pace kDazedPace{1, 0.1, 0.1};

struct EaterSlot {
  TypeName type;
  Colour color;  // of its trail
  const Sound* chomp;
  const Sprite* spark;
};

constexpr PerSlot<EaterSlot> kEaters{{
    {"obj_jugador1j9", Colour::hex(0xff0000), &snd_pac1, &spr_part_roja},
    {"obj_jugador2j9", Colour::hex(0x0000ff), &snd_pac2, &spr_part_azul},
    {"obj_jugador3j9", Colour::hex(0x008000), &snd_pac1, &spr_part_verdeclaro},
    {"obj_jugador4j9", Colour::hex(0xffff00), &snd_pac2, &spr_part_amarilla},
    {"obj_jugador5j9", Colour::hex(0xffa040), &snd_pac1, &spr_part_naranja},
    {"obj_jugador6j9", Colour::hex(0x800080), &snd_pac2, &spr_part_violeta},
}};

}  // namespace

Eater::Eater(Slot slot, Angle facing) : Player(kEaters[slot].type, slot) { gait_.face(facing); }

void Eater::created() {
  Player::created();
  open_eyes();
  // Must come before leave_trail(), which works out the trail's depth from it.
  depth = -1;
  leave_trail();
  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .spin_drag = 0.2,
            .friction = 0,
            .bounce = 0.3,
            .top_speed = kTopSpeed});
  collides_with<obj_colisionador_pac>().then(&Eater::bump);
  // These three have no handler: the contact only stops or deflects the eater.
  collides_with<Wall>();
  collides_with<Obstacle>();
  collides_with<PlayerButton>();
  // The bomb removes itself on the same contact, so daze() need not touch it.
  senses<Bomb>().then(&Eater::daze);
  chomp_.set(kFirstChomp);
  // Only the first slot blinks, as blink() swaps in a picture that belongs to that eater.
  if (slot() == Slot{1}) await_blink();
}

void Eater::leave_trail() {
  Trail& trail_2 = scr_create_trail_full(*this, {.sprite = &sprite561,
                                                 .index = 1,
                                                 .num_steps = 10,
                                                 .x_scale = 0,
                                                 .y_scale = 6,
                                                 .fade = true,
                                                 .pinch_end = true,
                                                 .trail_colour = kEaters[slot()].color});
  // The trail lands at depth 1, behind the sparks at 0 and the eater at -1.
  trail_2.depth = depth + 2;
}

void Eater::held() {
  if (state().juego) avanzando = sonar = true;
}

void Eater::step() {
  const Pace& pace = explotado ? kDazedPace : kClearPace;
  if (avanzando) {
    gait_.run(velocidad * pace.force_share);
  } else {
    gait_.turn(pace.turn);
    // Releasing the button stops the eater dead, without a glide.
    velocity = {};
    animation_speed = pace.idle_animation;
  }
  if (boosted()) throw_sparks();
}

void Eater::boost() {
  // The force is assigned, not added, so a second power-up does not stack. boosted() compares with
  // this exact constant, and any other value here would read as not boosted.
  velocidad = kBoostedForce;
  boost_end_.set(kBoostFrames);
}

void Eater::throw_sparks() {
  const Sprite* neutral = random().pick({&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
  // Each boosted step throws two sparks, one neutral and one in the slot's colour.
  for (const Sprite* spark : {neutral, kEaters[slot()].spark}) {
    const Vec2 at = random().point_near(position, kSparkReach);
    create<Particle>(at, obj_particulas_sinfisica, *spark).depth = depth + 1;  // not over its face
  }
}

void Eater::chomp() {
  // The beat goes on while the eater is silent, so a new run may wait up to ten frames for its
  // first chomp.
  if (sonar && !explotado) play(*kEaters[slot()].chomp);
  chomp_.set(kFramesBetweenChomps);
}

void Eater::bump() {
  // The cool-down is tried last, so a bump that would be silent anyway does not use it up.
  if (state().juego && state().sonido && sonarimp.try_start(kBumpSoundPause)) play(snd_balaseco);
}

void Eater::daze() {
  explotado = true;
  // The groan follows fifteen frames after the bomb, well inside the daze of 480.
  daze_end_.set(kDazeFrames);
  groan_.set(kGroanDelay);
}

void Eater::groan() { play(kHurtSounds); }

void Eater::await_blink() { blink_.set(random().whole(120, 300)); }

void Eater::blink() {
  sprite = &spr_pac1_pest;
  blink_end_.set(kBlinkFrames);
  // The next blink is at least 120 frames away and the eyes open after 10, so two blinks never
  // overlap.
  await_blink();
}

void Eater::open_eyes() { sprite = &slot().sprite(kEaterSprites); }

void Eater::end_step() {
  // One chance in five each step makes about 96 puffs over a full daze.
  if (!explotado || !random().one_in(kFramesPerPuff)) return;
  auto& smoke = create<SmokePuff>(random().point_near(position, kSmokeReach));
  smoke.set_scale(random().real(kSmokeScale));
}

void Eater::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!explotado) return;
  // Draws the same frame again in half-transparent black, which darkens the eater without a sooty
  // sprite of its own.
  canvas.sprite(*sprite, position,
                {.frame = frame, .angle = angle, .tint = kBlack, .alpha = kSootAlpha});
}

}  // namespace kandoria::pac
