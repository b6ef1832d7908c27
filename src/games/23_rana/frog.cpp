#include "games/23_rana/frog.h"

#include "assets/23_rana.h"
#include "assets/effects.h"
#include "effects/particles.h"

namespace kandoria::rana {
namespace {

constexpr double kRadius = 21;

constexpr double kCrouchStep = 0.01;
constexpr double kFullCrouch = 0.7;  // its scale
constexpr double kJumpImpulse = 130;
constexpr double kJumpAnimationSpeed = 0.2;
constexpr double kSpeedToDoubleSize = 40;
constexpr double kMarkerDistance = 50;
constexpr double kMarkerShrink = 1.5;
constexpr int kLandingDrops = 10;
constexpr int kDrowningDrops = 30;

// The speeds that a jump passes through as it ends.
constexpr double kBrakingSpeed = 2;
constexpr double kFlyingSpeed = 0.5;
constexpr double kRestingSpeed = 0.2;
constexpr double kStirringSpeed = 0.1;
constexpr double kBraking = 5;

// A full crouch leaves at 8 units a frame and carries about 115: to the next log, but not past it.
constexpr double kMass = 4.9;
constexpr double kDrag = 0.052;

constexpr PerSlot<TypeName> kFrogs{{"obj_ranasalta", "obj_ranasalta2", "obj_ranasalta3",
                                    "obj_ranasalta4", "obj_ranasalta5", "obj_ranasalta6"}};

}  // namespace

Frog::Frog(Slot slot, Angle facing) : Player(kFrogs[slot], slot), start_facing_(facing) {}

void Frog::created() {
  Player::created();
  sprite = &slot().sprite(kFrogSprites);
  angle = start_facing_;
  xinicial = position.x;
  yinicial = position.y;
  if (Log* start = room().nearest<Log>(position)) underfoot_ = *start;

  add_body({.shape = Shape::circle(kRadius),
            .mass = kMass,
            .drag = kDrag,
            .friction = 1,
            .bounce = 0.02});
  collides_with<Log>()
      .only_if([this](const Log& log) { return &log != underfoot_.get(); })
      .then([this](Log& log) { against_ = log; });
  collides_with<obj_colisionador_rana>().then(&Frog::meet_another_frog);
  senses<Goal>().then([this] { lleguealameta = true; });
}

void Frog::removed() {
  if (muerteagua) splash(kDrowningDrops, position);
  if (state().juego) create<Frog>({xinicial, yinicial}, slot(), start_facing_);
}

void Frog::held() {
  quieta = true;
  if (state().juego && !at_most(scale.x, kFullCrouch)) scale.x -= kCrouchStep;
  if (mascerca) mascerca->quieto = true;
}

void Frog::released() {
  if (state().juego && !lanzada && !at_most(fuerza, 0)) jump();
  if (mascerca) mascerca->quieto = false;
}

void Frog::jump() {
  animation_speed = kJumpAnimationSpeed;
  play(snd_lanzarj2);
  body().apply_impulse(polar(kJumpImpulse * fuerza, angle));
  scale.x = 1;
  lanzada = true;
}

void Frog::step() {
  if (state().juego && !quieta && !lleguealameta) body().rotate(Log::kTurn);
  scale.y = scale.x;
  fuerza = std::max(0.0, 1 - scale.x);
  fly();
  if (speed() < kRestingSpeed) come_to_rest();
  against_ = {};
  if (!flotar && !lleguealameta) {
    play(snd_splash);
    remove();
  }
  if (speed() > kStirringSpeed) sonartronco = true;
  if (lleguealameta) score() = kWinningScore;
}

void Frog::fly() {
  if (speed() < kFlyingSpeed) lanzada = false;
  quieta = lanzada;
  if (speed() > kFlyingSpeed) primertronco = false;
  body().fix_rotation(speed() > kFlyingSpeed);
  if (speed() < kBrakingSpeed) velocity = velocity / kBraking;
  if (lanzada) scale.x = 1 + speed() / kSpeedToDoubleSize;

  const double clear = Log::kSize.length() / 2 + kRadius;
  if (underfoot_ && distance(position, underfoot_->position) > clear) underfoot_ = {};
}

void Frog::come_to_rest() {
  if (Log* nearest = room().nearest<Log>(position)) mascerca = *nearest;
  // Touching is enough. A frog that rests against a log is in contact with it, though the solver
  // keeps a hair's breadth between the two outlines.
  flotar = mascerca && (bounds().overlaps(mascerca->bounds()) || against_.get() == mascerca.get());
  if (!flotar) return;

  position = mascerca->position;
  underfoot_ = mascerca;
  body().set_spin(0);  // or a last scrape against the bark would keep turning it
  if (sonartronco && !primertronco) {
    splash(kLandingDrops, position);
    play(snd_ranita);
    sonartronco = false;
    velocity = {};  // or what is left of its speed would arm the landing once more
  }
}

void Frog::meet_another_frog() {
  muerteagua = false;
  play_unless_playing(snd_ranita);
  remove();
}

void Frog::splash(int drops, Vec2 centre) const {
  burst(room(), obj_particulas, drops, Rect::around(centre, sprite_area().size()),
        {&spr_part_agua, &spr_part_agua, &spr_part_neutra});
}

void Frog::animation_ended() {
  animation_speed = 0;
  frame = 0;
}

void Frog::draw(Canvas& canvas) {
  const Vec2 ahead = position + polar(kMarkerDistance, angle);
  // The marker itself never turns, so a plate under it does the pointing.
  if (!lanzada) canvas.sprite(spr_puntero_rana, ahead, {.scale = scale, .angle = angle});
  canvas.sprite(slot().sprite(kMarkers), ahead, {.scale = scale / kMarkerShrink});
  draw_self(canvas);
}

}  // namespace kandoria::rana
