/*
 * Flies a shell until something ends it: four frames of bouncing, too little speed, leaving the
 * room, a bush, a barrel, another shell or a tank. created() sorts the contacts into those that
 * bounce it and those that finish it. The burst and the sound sit in removed(), so these endings
 * share them.
 */
#include "games/06_tanques/shell.h"

#include "assets/06_tanques.h"
#include "assets/effects.h"
#include "effects/particles.h"
#include "effects/solids.h"
#include "games/06_tanques/arena.h"
#include "games/06_tanques/tank.h"
#include "games/06_tanques/traces.h"
#include "games/kit/ledger.h"
#include "match_frame/player_button.h"

namespace kandoria::tanques {
namespace {

constexpr double kLaunchSpeed = 9;
constexpr double kLeastSpeed = 2;
constexpr int kMostBounces = 4;
constexpr double kKnockBack = 0.9;  // the share of its velocity that it hands to a tank
constexpr double kSmokeSpread = 10;

}  // namespace

void Shell::created() {
  sprite = &spr_proyectilj7;
  depth = -1;
  // With a mass of 600 / 9, about 66.7, the launch impulse of 600 gives a speed of 9.
  add_body({.shape = Shape::circle(kRadius),
            .mass = kImpulse / kLaunchSpeed,
            .drag = 0.005,
            .friction = 0,
            .bounce = 0.7,
            .fixed_rotation = true,
            .bullet = true});
  collides_with<Rock>().then([this] { bounce(snd_balaroca); });
  collides_with<Hut>().then([this] { bounce(snd_palo); });
  collides_with<Block>().then([this] { bounce(snd_golpebola42); });
  collides_with<Wall>().then([this] { bounce(snd_balaseco); });
  collides_with<PlayerButton>().then([this] { bounce(snd_balaseco); });
  collides_with<Bush>().then(&Shell::stop_in);
  collides_with<Barrel>().then(&Shell::set_off);
  collides_with<Shell>().then([this] { remove(); });
  // Bouncing off its target, a point-blank shell would touch its own tank in the same frame.
  senses<obj_colisionador_tanques>().then(&Shell::hit);

  previous_position_ = position;
  play(snd_dispararj7);
  smoke_.set(1);
}

void Shell::removed() {
  burst(room(), obj_particulas, 30, sprite_area(),
        {&spr_part_humo1, &spr_part_humo2, &spr_part_escombro});
  play(snd_balaexplotaj6);
}

void Shell::step() {
  // The heading follows the ground covered, so a bounce turns the sprite too. A shell that has not
  // moved has no direction to take, and keeps its angle.
  if (position != previous_position_) angle = direction(previous_position_, position);
  previous_position_ = position;
  // Tank::fire has to push the shell as soon as it is made: at rest it is below the least speed
  // and would be removed here.
  if (golpes >= kMostBounces || speed() < kLeastSpeed) remove();
}

void Shell::smoke() {
  create<ShellSmoke>(position + Vec2{0, random().real(-kSmokeSpread, kSmokeSpread)});
  smoke_.set(1);
}

void Shell::bounce(const Sound& sound) {
  play(sound);
  ++golpes;
}

void Shell::stop_in(Bush& bush) {
  burst(room(), obj_particulasfondo, 20, Rect::at(bush.position, {}),
        {&spr_part_verdeclaro, &spr_part_verde});
  play(snd_hachasedestruye);
  remove();
}

void Shell::set_off(Barrel& barrel) {
  barrel.remove();
  remove();
}

void Shell::hit(Tank& tank) {
  play(snd_impactoblancoj7);
  cost_a_point(tank, *this, firer_);
  // A hit at the launch speed of 9 adds 8.1 to whatever velocity the tank already has.
  tank.velocity += velocity * kKnockBack;
  remove();
  burst(room(), obj_particulas, 10, sprite_area(), {&spr_part_humo1, &tank.scrap()});
}

}  // namespace kandoria::tanques
