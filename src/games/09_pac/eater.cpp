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
constexpr double kStride = 24;  // units run for each frame of the sprite
constexpr double kSparkReach = 30;
constexpr double kSmokeReach = 25;

// It runs at 7.1 units a frame. The top speed keeps a boosted run short of a blur.
constexpr double kMass = 3;
constexpr double kDrag = 0.105;
constexpr double kTopSpeed = 12;

struct Pace {
  double turn;
  double idle_animation;
  double force_share;
};

constexpr Pace kClearPace{4, 0.2, 1};
constexpr Pace kDazedPace{1, 0.1, 0.1};

struct EaterSlot {
  TypeName type;
  const Sound* chomp;
  const Sprite* spark;
};

constexpr PerSlot<EaterSlot> kEaters{{
    {"obj_jugador1j9", &snd_pac1, &spr_part_roja},
    {"obj_jugador2j9", &snd_pac2, &spr_part_azul},
    {"obj_jugador3j9", &snd_pac1, &spr_part_verdeclaro},
    {"obj_jugador4j9", &snd_pac2, &spr_part_amarilla},
    {"obj_jugador5j9", &snd_pac1, &spr_part_naranja},
    {"obj_jugador6j9", &snd_pac2, &spr_part_violeta},
}};

// The right-hand slots are mirrored: they run against their drawn angle, and turn counterclockwise.
constexpr Angle front_offset(Slot slot) { return slot.on_left() ? 0_deg : 180_deg; }

}  // namespace

Eater::Eater(Slot slot, Angle facing) : Player(kEaters[slot].type, slot) {
  angle = facing - front_offset(slot);
}

Angle Eater::front() const { return angle + front_offset(slot()); }

void Eater::created() {
  Player::created();
  open_eyes();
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
  collides_with<Wall>();
  collides_with<Obstacle>();
  collides_with<PlayerButton>();
  senses<Bomb>().then(&Eater::daze);
  chomp_.set(kFirstChomp);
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
                                                 .trail_colour = slot().colour()});
  trail_2.depth = depth + 2;
}

void Eater::held() {
  if (state().juego) avanzando = sonar = true;
}

void Eater::step() {
  avanzando ? run() : turn_on_the_spot();
  if (boosted()) throw_sparks();
}

void Eater::turn_on_the_spot() {
  const Pace& pace = explotado ? kDazedPace : kClearPace;
  body().rotate(slot().on_left() ? pace.turn : -pace.turn);
  velocity = {};
  animation_speed = pace.idle_animation;
}

void Eater::run() {
  const Pace& pace = explotado ? kDazedPace : kClearPace;
  body().fix_rotation();
  animation_speed = speed() / kStride;
  body().apply_force(polar(velocidad * pace.force_share, front()));
}

void Eater::boost() {
  velocidad = kBoostedForce;
  boost_end_.set(kBoostFrames);
}

void Eater::throw_sparks() {
  const Sprite* neutral = random().pick({&spr_part_neutra, &spr_part_humo1, &spr_part_humo2});
  for (const Sprite* spark : {neutral, kEaters[slot()].spark}) {
    const Vec2 at = random().point_near(position, kSparkReach);
    create<Particle>(at, obj_particulas_sinfisica, *spark).depth = depth + 1;  // not over its face
  }
}

void Eater::chomp() {
  if (sonar && !explotado) play(*kEaters[slot()].chomp);
  chomp_.set(kFramesBetweenChomps);
}

void Eater::bump() {
  if (!state().juego || !state().sonido || !sonarimp) return;
  play(snd_balaseco);
  sonarimp = false;
  rearm_bump_.set(kBumpSoundPause);
}

void Eater::daze() {
  explotado = true;
  daze_end_.set(kDazeFrames);
  groan_.set(kGroanDelay);
}

void Eater::groan() { play(kHurtSounds); }

void Eater::await_blink() { blink_.set(random().whole(120, 300)); }

void Eater::blink() {
  sprite = &spr_pac1_pest;
  blink_end_.set(kBlinkFrames);
  await_blink();
}

void Eater::open_eyes() { sprite = &slot().sprite(kEaterSprites); }

void Eater::end_step() {
  if (!explotado || !random().one_in(5)) return;
  auto& smoke = create<SmokePuff>(random().point_near(position, kSmokeReach));
  smoke.set_scale(random().real(0.1, 0.3));
}

void Eater::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!explotado) return;
  canvas.sprite(*sprite, position, {.frame = frame, .angle = angle, .tint = kBlack, .alpha = 0.5});
}

}  // namespace kandoria::pac
