/*
 * Lets physics carry a ball from the shot until it is spent. A contact either counts a bounce and
 * lets the ball go on, or ends it at once, as another ball, a bush or a player does. step() ends a
 * ball that has bounced too often, has almost stopped or has outlasted play. Whichever way it
 * goes, removed() runs last and decides on the final burst.
 */
#include "games/16_paintball/ball.h"

#include "assets/16_paintball.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/16_paintball/barrels.h"
#include "games/16_paintball/obstacles.h"
#include "games/16_paintball/shooter.h"
#include "games/kit/ledger.h"
#include "match_frame/player_button.h"

namespace kandoria::paintball {
namespace {

// step() tests for more than this, so the ninth counted frame of contact ends the ball.
constexpr int kMostBounces = 8;
constexpr double kLeastSpeed = 0.1;

// Unhindered, it rolls about the length of the field.
constexpr double kLaunchSpeed = 13;
constexpr double kDrag = 0.011;
constexpr double kKnockBack = 0.4;  // the share of its velocity that it hands to a player

constexpr PerSlot<TypeName> kBallTypes{{"obj_paintball1", "obj_paintball2", "obj_paintball3",
                                        "obj_paintball4", "obj_paintball5", "obj_paintball6"}};

}  // namespace

Ball::Ball(Slot owner) : Actor(kBallTypes[owner]), owner_(owner) {}

void Ball::created() {
  sprite = &owner_.sprite(kBallSprites);
  depth = -1;
  // The mass is derived from the shot: an impulse of 15 on a mass of 15 / 13 gives a speed of 13.
  // Changing kLaunchSpeed therefore needs no change in the shooter.
  add_body({.shape = Shape::circle(9),
            .mass = kImpulse / kLaunchSpeed,
            .drag = kDrag,
            .friction = 0,
            .bounce = 0.65,
            .fixed_rotation = true,
            .bullet = true});
  collides_with<Cone>().then([this] { bounce(snd_metal1); });
  collides_with<PoisonSource>().then([this] { bounce(snd_palo); });
  collides_with<Boulder>().then([this] { bounce(snd_balaseco); });
  collides_with<RedBarrel>().then([this] { bounce(snd_palo); });
  collides_with<Wall>().then([this] { bounce(snd_golpepelota); });
  collides_with<PlayerButton>().then([this] { bounce(snd_metal2); });
  collides_with<Ball>().then(&Ball::meet_ball);
  collides_with<Bush>().then(&Ball::stop_in);
  // Bouncing off its target, a point-blank ball would touch its owner in the same frame.
  senses<obj_colisionador_paint>().then(&Ball::hit);

  play(snd_camina);
  burst(room(), obj_particulaslentas, 4, sprite_area(), {&spr_part_humo1, &spr_part_humo2});
}

void Ball::removed() {
  // After play has ended, the first slot's ball goes without burst or sound. The other slots'
  // balls still get both.
  if (owner_ == Slot{1} && !state().juego) return;
  burst(room(), obj_particulasfondo, 10, sprite_area(), {&owner_.sprite(kColourParticles)});
  play(snd_hachasedestruye);
}

void Ball::step() {
  // A new ball has no speed of its own, so the shooter must apply the impulse before the first
  // step(), or this line removes the ball.
  if (golpes > kMostBounces || speed() < kLeastSpeed || !state().juego) remove();
}

void Ball::bounce(const Sound& sound) {
  play(sound);
  ++golpes;
}

void Ball::meet_ball() {
  play(snd_balaexplotaj6);
  remove();
}

void Ball::stop_in(Bush& bush) {
  play(snd_hachasedestruye);
  burst(room(), obj_particulasfondo, 20, Rect::at(bush.position, {}),
        {&spr_part_verdeclaro, &spr_part_verde});
  remove();
}

void Ball::hit(Shooter& player) {
  play(snd_aguaj1j12);
  cost_a_point(player, *this, owner_);
  // A ball still at its launch speed of 13 adds 5.2 to the player's velocity.
  player.velocity += velocity * kKnockBack;
  remove();
}

}  // namespace kandoria::paintball
