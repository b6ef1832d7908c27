/*
 * Creates effects in a match's room, steps the match frame by frame, and checks how long they
 * last, what they sound like and what they draw. Lifetimes are read through a Ref, which turns
 * false once its instance is gone. The fixture's match holds the state that the effects react to,
 * such as the score and the other actors in the room.
 */
#include "assets/effects.h"
#include "effects/animations.h"
#include "effects/confetti.h"
#include "effects/decals.h"
#include "effects/identifying_arrow.h"
#include "effects/particles.h"
#include "effects/scenery.h"
#include "effects/trail.h"
#include "support/match.h"

namespace kandoria {
namespace {

constexpr Vec2 kSpot{640, 100};

class Effects : public testing::Test {
 protected:
  template <class T, class... Arguments>
  T& make(Arguments&&... arguments) {
    return match.room().create<T>(kSpot, std::forward<Arguments>(arguments)...);
  }

  // In which of its frames it goes; 1000 if it stays.
  int life_of(const Ref<Instance>& effect) {
    int frames = 0;
    // The cap ends the loop for effects that stay, so a result of 1000 means at least that many
    // frames.
    for (; effect && frames < 1000; ++frames) match.step();
    return frames;
  }

  Match match{7, 2};
};

TEST_F(Effects, EachLastsItsTime) {
  EXPECT_EQ(life_of(make<Particle>(obj_particulas, spr_part_roja)), 25);
  EXPECT_EQ(life_of(make<Particle>(obj_particulaclasica, spr_part_roja)), 50);
  EXPECT_EQ(life_of(make<Particle>(obj_particulas_sinfisica, spr_part_roja)), 13);
  EXPECT_EQ(life_of(make<RisingParticle>()), 200);
  EXPECT_EQ(life_of(make<ShotParticle>()), 25);
  EXPECT_EQ(life_of(make<Ember>()), 50);
  EXPECT_EQ(life_of(make<ExhaustPuff>()), 20);
  EXPECT_EQ(life_of(make<Sparkle>()), 20);
  // Each picture of the explosion shows for five frames.
  EXPECT_EQ(life_of(make<Explosion>()), 5 * spr_explosion.frame_count());
  EXPECT_LT(life_of(make<Glint>()), 60);
  EXPECT_LT(life_of(make<BloodMark>()), 60);
  EXPECT_EQ(life_of(make<DeathDebris>()), 1000);

  auto& splash = make<BloodSplash>();
  EXPECT_EQ(life_of(splash), 1000);
  // The splash stays in the room, with its animation halted on the third frame index or a later
  // one.
  EXPECT_TRUE(splash.frame >= 3 && splash.animation_speed == 0);
}

TEST_F(Effects, ExplosionsSoundOnceTogetherAndNotDuringTheFreeze) {
  EXPECT_TRUE(make<Explosion>().fresh());
  // A second explosion in the same frame adds no second sound.
  make<Explosion>();
  EXPECT_EQ(match.heard(snd_explosion), 1);
  match.step();
  EXPECT_FALSE(match.newest<Explosion>().fresh());

  match.score(1) = kWinningScore;
  // Stepping for the length of the sound lets the first one end, so that the silence of the next
  // explosion comes from the freeze and not from a sound still playing. The big explosion sounds
  // even then.
  match.step(snd_explosion.length);
  make<Explosion>();
  EXPECT_EQ(match.heard(snd_explosion), 1);
  make<BigExplosion>();
  EXPECT_EQ(match.heard(snd_explosion), 2);
}

TEST_F(Effects, AnArrowBlinksOnlyIfItsRoomSaysSoAndGoesAfterThreeSeconds) {
  const Ref steady = make<IdentifyingArrow>();
  const Ref blinking = place_arrow(match.room(), kSpot, Slot{2});
  for (int frame = 1; frame < 180; ++frame) {
    match.step();
    ASSERT_TRUE(steady->visible);
    // Shown for frames 1 to 9, hidden from 10 to 19, shown again from 20. Step 180, after the
    // loop, removes both arrows.
    ASSERT_EQ(blinking->visible, frame / 10 % 2 == 0) << frame;
  }
  match.step();
  EXPECT_FALSE(steady || blinking);
}

TEST_F(Effects, ACandleDimsOnlyBesideAShipOrADigger) {
  const auto& bright = make<CandleGlow>();
  match.step(5);
  const auto& dim = make<CandleGlow>();
  // The first candle keeps its 0.3 although this actor stands there for five frames, so a candle's
  // brightness is settled early in its life.
  make<Actor>("obj_jugador1j5");
  match.step(5);
  EXPECT_EQ(bright.alpha, 0.3);
  EXPECT_EQ(dim.alpha, 0.1);
}

TEST_F(Effects, FallingConfettiComesInTwoWavesAndFades) {
  make<FallingConfetti>();
  EXPECT_EQ(match.count<ConfettiPiece>(), 20);
  match.step(15);
  // The first 20 pieces come at once and 25 more within these 15 frames.
  EXPECT_EQ(match.count<ConfettiPiece>(), 45);
  match.step(60 + 33);
  EXPECT_EQ(match.count<ConfettiPiece>(), 0);
}

TEST_F(Effects, ATrailNarrowsAndFadesBehindItsLeaderAndVanishesWithIt) {
  constexpr Colour kDye = Colour::hex(0x123456);
  const auto ribbon = [&] {
    DrawList quads = match.engine().picture();
    // The dye is a colour used to tell the trail's quads from the rest of the picture.
    std::erase_if(quads, [&](const Quad& quad) { return quad.corners[0].colour != kDye; });
    return quads;
  };
  auto& leader = make<Actor>("obj_leader");
  const Ref<Instance> trail = scr_create_trail_full(leader, {.sprite = &spr_part_neutra,
                                                             .num_steps = 10,
                                                             .fade = true,
                                                             .pinch_end = true,
                                                             .trail_colour = kDye});
  match.step(3);
  // A leader that stands still leaves no length to draw.
  EXPECT_TRUE(ribbon().empty());

  leader.velocity = {5, 0};
  // Twenty steps are more than the ten that the trail keeps, so it has reached full length. Ten
  // points have nine gaps of 5 units, which puts the tail 45 behind.
  match.step(20);
  const auto head = ribbon().front().corners;
  const auto tail = ribbon().back().corners;
  EXPECT_NEAR(head[0].x, leader.position.x, 0.01);
  EXPECT_NEAR(std::abs(head[0].y - head[3].y), spr_part_neutra.size().y, 0.01);
  EXPECT_NEAR(tail[1].x, leader.position.x - 45, 0.01);
  // The two corners at the tail meet in one point, where those at the head stand a full sprite
  // height apart.
  EXPECT_NEAR(tail[1].y, tail[2].y, 0.01);
  // The plus signs turn the alphas into int, to match the pair of int on the right.
  EXPECT_EQ(std::pair(+head[0].alpha, +tail[1].alpha), std::pair(255, 0));

  leader.remove();
  match.step();
  EXPECT_TRUE(ribbon().empty());
  // The ribbon goes from view at once, but its instance lives on: the step above and these nine
  // make the ten of num_steps.
  EXPECT_EQ(life_of(trail), 9);
}

}  // namespace
}  // namespace kandoria
