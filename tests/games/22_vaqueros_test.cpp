#include <cmath>
#include <numbers>

#include "assets/22_vaqueros.h"
#include "assets/effects.h"
#include "effects/decals.h"
#include "games/22_vaqueros/bullet.h"
#include "games/22_vaqueros/cowboy.h"
#include "games/22_vaqueros/obstacle_spawner.h"
#include "games/22_vaqueros/obstacles.h"
#include "match_frame/player_button.h"
#include "support/match.h"

namespace kandoria::vaqueros {
namespace {

constexpr int kCowboys = 22;
constexpr Vec2 kCentre = kScreen.centre();

// A match without obstacles.
struct EmptyStreet : Match {
  explicit EmptyStreet(int players) : Match(kCowboys, players) {
    newest<ObstacleSpawner>().remove();
  }

  Bullet& shoot(Vec2 from, Vec2 velocity) {
    auto& bullet = room().create<Bullet>(from, Slot{1});
    bullet.velocity = velocity;
    return bullet;
  }
};

// How often the last frame shows that frame of the sprite.
int times_drawn(App& app, const Sprite& sprite, int frame) {
  const SpriteFrame& shown = sprite.frames[frame];
  return static_cast<int>(std::ranges::count_if(app.engine().picture(), [&](const Quad& quad) {
    return quad.atlas == sprite.atlas && quad.page == shown.page &&
           quad.corners[0].u == static_cast<float>(shown.uv.left) &&
           quad.corners[0].v == static_cast<float>(shown.uv.top);
  }));
}

// The frames of the reload ring that the last frame shows, once for each ring.
std::vector<int> rings_drawn(App& app) {
  std::vector<int> frames;
  for (int frame = 0; frame < static_cast<int>(spr_circularbar.frames.size()); ++frame) {
    frames.insert(frames.end(), times_drawn(app, spr_circularbar, frame), frame);
  }
  return frames;
}

TEST(Cowboys, APressTurnsWhileReloadingAndFiresOnceLoaded) {
  EmptyStreet match(2);
  const auto& cowboy = match.player<Cowboy>(1);
  const Vec2 start = cowboy.position;
  match.step(10);
  EXPECT_EQ(cowboy.position, (start - Vec2{0, 40}));
  match.tap(1);
  EXPECT_EQ(cowboy.position, (start - Vec2{0, 32}));

  match.step(47);
  EXPECT_FALSE(cowboy.loaded());
  match.step();
  EXPECT_EQ(match.heard(snd_armado1j6), 1);
  EXPECT_EQ(match.heard(snd_armado2j6), 1);

  const Vec2 stride = cowboy.stride();
  match.tap(1);
  EXPECT_EQ(match.count("obj_proyectil1j6"), 1);
  EXPECT_EQ(cowboy.stride(), stride);
  EXPECT_FALSE(cowboy.loaded());
}

TEST(Cowboys, TheRingShowsWhileTheGunIsUnloadedAndTheMarkerFromTheFrameItIsLoaded) {
  EmptyStreet match(2);
  const Cowboy& shooter = match.player<Cowboy>(1);
  const Cowboy& other = match.player<Cowboy>(2);
  const Sprite& marker = Slot{1}.sprite(kMarkers);
  // The first reload, a shot in frame 100, and the reload after it.
  for (int frame = 1; frame <= 200; ++frame) {
    if (frame == 100) match.down(1);
    match.step();
    if (frame == 100) match.up(1);
    ASSERT_EQ(shooter.loaded(), (frame >= 60 && frame < 100) || frame >= 160) << frame;
    ASSERT_EQ(other.loaded(), frame >= 60) << frame;
    EXPECT_EQ(times_drawn(match, marker, 0), shooter.loaded() ? 1 : 0) << frame;
    const std::vector<int> rings = rings_drawn(match);
    ASSERT_EQ(rings.size(), !shooter.loaded() + !other.loaded()) << frame;
    if (frame == 59 || frame == 159) {
      EXPECT_EQ(rings.back(), 30) << frame;
    }
  }
}

TEST(Cowboys, EachFiresAcrossTheStreetWithoutTouchingHimself) {
  constexpr PerSlot<Vec2> kLines{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}}};
  for (const Slot slot : kSlots) {
    EmptyStreet match(6);
    match.step(130);
    match.tap(slot.number);
    match.step(3);
    EXPECT_GT(dot(match.newest<Bullet>().velocity, kLines[slot]), 12) << slot.number;
    EXPECT_EQ(match.score(slot.number), 0);
  }
}

TEST(Cowboys, NoAmountOfTurningTakesACowboyOutOfHisLane) {
  EmptyStreet match(6);
  const auto apart = [&](int slot, int other) {
    return std::abs(match.player<Cowboy>(slot).position.x -
                    match.player<Cowboy>(other).position.x) > Cowboy::kSize.x;
  };
  Random hand(1);
  for (int i = 0; i < 1500; ++i) {
    match.state().puntajeparcial = {};
    match.tap(hand.whole(1, 6));
    for (const Cowboy& cowboy : match.room().all<Cowboy>()) {
      ASSERT_TRUE((Rect{166, 91, 1066, 664}).contains(cowboy.position)) << cowboy.type();
    }
    // The two on each side keep to a half each.
    ASSERT_TRUE(apart(3, 5) && apart(4, 6)) << i;
  }
}

// However the players turn them, no cowboy walks where an obstacle could stand, and the rings over
// their hats keep out from under the menu button.
TEST(Cowboys, NoObstacleCanStandOnACowboyAndNoRingPassesUnderTheMenu) {
  // Where an obstacle can reach: the spawner's area, grown by the largest box of each kind.
  constexpr Rect kArea = ObstacleSpawner::kArea;
  Rect ground = kArea;
  {
    EmptyStreet match(2);
    match.room().create<Stone>(kCentre);
    match.room().create<Cactus>(kCentre);
    match.room().create<Barrel>(kCentre);
    match.step();
    for (const Obstacle& obstacle : match.room().all<Obstacle>()) {
      const Rect box = obstacle.bounds().moved(-kCentre);
      ground = {std::min(ground.left, kArea.left + box.left),
                std::min(ground.top, kArea.top + box.top),
                std::max(ground.right, kArea.right + box.right),
                std::max(ground.bottom, kArea.bottom + box.bottom)};
    }
  }
  for (int players = 2; players <= 6; ++players) {
    EmptyStreet match(players);
    match.step();  // the menu button joins in the first frame
    const Rect menu = match.newest<InGameMenuButton>().sprite_area();
    Random hand(players);
    for (int i = 0; i < 800; ++i) {
      match.state().puntajeparcial = {};
      match.tap(hand.whole(1, players));
      for (const Cowboy& cowboy : match.room().all<Cowboy>()) {
        ASSERT_FALSE(cowboy.bounds().overlaps(ground)) << players << " " << cowboy.type();
        // Over his hat, 5 to one side or the other, by the way he faces.
        const Rect ring = Rect::around(cowboy.position - Vec2{0, 75}, {46, 36});
        ASSERT_FALSE(ring.overlaps(menu)) << players << " " << cowboy.type();
      }
    }
  }
}

TEST(Cowboys, FourHitsKnockOutEvenAtTopSpeedAndATieGoesToTheLaterCowboy) {
  EmptyStreet match(2);
  match.step(10);
  for (int hit = 1; hit <= 4; ++hit) {
    match.shoot(match.player<Cowboy>(1).position + Vec2{45, 0}, {-100, 0});
    match.shoot(match.player<Cowboy>(2).position - Vec2{45, 0}, {100, 0});
    match.step();
    EXPECT_EQ(match.score(1), -hit);
    EXPECT_EQ(match.count<Bullet>(), 0);
  }
  match.step(2);
  EXPECT_TRUE(match.knocked_out(1));
  EXPECT_EQ(match.count<BloodStain>(), 2);
  EXPECT_EQ(match.heard(snd_ija), 2);
  EXPECT_EQ(match.winner(), 2);
}

TEST(Cowboys, ARicochetReachesTheShootersOwnSide) {
  for (const auto& [shooter, neighbour] : {std::pair{3, 5}, {4, 6}}) {
    EmptyStreet match(6);
    for (Cowboy& cowboy : match.room().all<Cowboy>()) {
      if (cowboy.slot().number != shooter && cowboy.slot().number != neighbour) cowboy.remove();
    }
    Cowboy& gunman = match.player<Cowboy>(shooter);
    const Ref cactus = match.room().create<Cactus>(Vec2{kCentre.x, gunman.position.y} +
                                                   Bullet::line_of_fire(Slot{shooter}) * 200);
    match.step(60);
    gunman.position.x += cactus->position.x - gunman.muzzle().x;
    match.tap(shooter);
    const Ref bullet = match.newest<Bullet>();
    const Vec2 line = Bullet::line_of_fire(Slot{shooter});
    ASSERT_TRUE(match.step_until([&] { return bullet && dot(bullet->velocity, line) < 0; }, 60));
    while (bullet) {
      match.player<Cowboy>(neighbour).position.x = bullet->position.x;
      match.step();
    }
    EXPECT_EQ(match.score(neighbour), -1);
  }
}

// Every muzzle on a round trip of each lane, and the ground that each cowboy's body sweeps. The
// cowboys are gone once it has been walked, so that nothing but the street turns a shot.
struct RoundTrip {
  std::vector<std::pair<Slot, Vec2>> muzzles;
  PerSlot<Rect> walked;

  explicit RoundTrip(EmptyStreet& match) {
    for (const Cowboy& cowboy : match.room().all<Cowboy>()) walked[cowboy.slot()] = cowboy.bounds();
    for (int frame = 0; frame < 400; ++frame) {
      match.step();
      for (const Cowboy& cowboy : match.room().all<Cowboy>()) {
        Rect& ground = walked[cowboy.slot()];
        const Rect body = cowboy.bounds();
        ground = {std::min(ground.left, body.left), std::min(ground.top, body.top),
                  std::max(ground.right, body.right), std::max(ground.bottom, body.bottom)};
        if (frame % 2 == 0) muzzles.emplace_back(cowboy.slot(), cowboy.muzzle());
      }
    }
    for (Cowboy& cowboy : match.room().all<Cowboy>()) cowboy.remove();
    match.step();
  }
};

// Wherever a cowboy stands and whichever way he faces, a straight shot that meets nobody never
// comes back into the stretch of street that he walks: whatever turns it sends it on elsewhere.
TEST(Cowboys, NoMissedShotComesHomeToItsShooter) {
  for (int players = 2; players <= 6; ++players) {
    EmptyStreet match(players);
    const auto [muzzles, walked] = RoundTrip(match);

    int home = 0;
    for (const auto& [slot, muzzle] : muzzles) {
      const Ref bullet = match.room().create<Bullet>(muzzle, slot);
      const Vec2 line = Bullet::line_of_fire(slot);
      bool turned = false;
      while (bullet && !(turned && bullet->bounds().overlaps(walked[slot]))) {
        match.step();
        turned = turned || (bullet && dot(bullet->velocity, line) < 0);
      }
      if (bullet) {
        ADD_FAILURE() << players << " players, slot " << slot.number << " from " << muzzle.x << ", "
                      << muzzle.y << " back at " << bullet->position.x << ", "
                      << bullet->position.y;
        bullet->remove();
        if (++home == 5) break;
      }
    }
  }
}

// Wherever the spawner roots a cactus, even at the very edge of the obstacles' ground right ahead
// of a muzzle or a little to one side, it does not reach the point where a cowboy at the top, or a
// lone one at the bottom, makes his shot: a shot made inside a cactus is thrown straight back into
// its shooter before anyone could see it.
TEST(Cowboys, NoShotIsMadeInsideACactus) {
  constexpr Rect kArea = ObstacleSpawner::kArea;
  for (const auto& [players, slot] :
       {std::pair{3, 3}, {4, 3}, {4, 4}, {5, 3}, {5, 4}, {5, 5}, {6, 3}, {6, 5}}) {
    for (const bool turned : {false, true}) {
      for (int aside = -30; aside <= 30; aside += 5) {
        EmptyStreet match(players);
        Cowboy& gunman = match.player<Cowboy>(slot);
        const bool downwards = Bullet::line_of_fire(Slot{slot}).y > 0;
        const Vec2 root{gunman.position.x, downwards ? kArea.top : kArea.bottom};
        if (turned) match.tap(slot);
        match.step(60);
        const Cactus& cactus = match.room().create<Cactus>(root);
        match.step(10);  // full grown
        gunman.position.x += root.x + aside - gunman.muzzle().x;
        match.tap(slot);
        const Bullet* shot = match.room().oldest<Bullet>();
        EXPECT_TRUE(shot != nullptr && !shot->overlaps(cactus, shot->birthplace() - shot->position))
            << players << " players, slot " << slot << (turned ? " turned" : "") << ", aside "
            << aside;
      }
    }
  }
}

// With four and with five players, a shot from the top that flies past the lone cowboy at the
// bottom, over the half of his stretch below the cowboy of slot 3 (top left with four, top right
// with five), leaves the street at the crossing: glancing off the bank, it would cross his path a
// second time.
TEST(Cowboys, AShotThatPassesTheLoneCowboyAtTheBottomLeavesTheStreet) {
  for (const int players : {4, 5}) {
    EmptyStreet match(players);
    const auto [muzzles, walked] = RoundTrip(match);
    const Rect& below = walked[Slot{4}];
    int passing = 0;
    for (const auto& [slot, muzzle] : muzzles) {
      if (slot != Slot{3} || muzzle.x < below.left || muzzle.x > below.right) continue;
      ++passing;
      const Ref bullet = match.room().create<Bullet>(muzzle, slot);
      bool turned = false;
      while (bullet && !turned) {
        match.step();
        turned = bullet && bullet->velocity.y < 0;
      }
      EXPECT_FALSE(turned) << players << " players, from " << muzzle.x << " back at "
                           << bullet->position.x << ", " << bullet->position.y;
      if (bullet) bullet->remove();
    }
    EXPECT_GT(passing, 20) << players;
  }
}

TEST(Cowboys, TheHayKeepsShotsWhileTheBoardwalkTheBankAndTheTroughsTurnThem) {
  struct Shot {
    Vec2 from;
    Vec2 heading;
    bool kept;
  };
  for (const auto& [from, heading, kept] : {
           Shot{{500, 360}, {0, -1}, false},
           {{500, 360}, {0, 1}, false},
           {{640, 200}, {-1, 0}, true},
           {{640, 200}, {1, 0}, true},
           {{190, 300}, {0, -1}, false},
           {{1042, 450}, {0, 1}, false},
       }) {
    EmptyStreet match(2);
    for (Cowboy& cowboy : match.room().all<Cowboy>()) cowboy.remove();
    const Ref bullet = match.shoot(from, heading * Bullet::kMuzzleSpeed);
    Vec2 last = from;
    ASSERT_TRUE(match.step_until([&, heading = heading] {
      if (bullet) last = bullet->position;
      return !bullet || dot(bullet->velocity, heading) < 0;
    }));
    EXPECT_EQ(!bullet, kept) << from.x << ", " << from.y;
    // Where it was kept: at the street's edge, not on the way there.
    if (kept) {
      EXPECT_FALSE((Rect{120, 130, 1160, 640}).contains(last)) << last.x << ", " << last.y;
    }
  }
}

TEST(Cowboys, BulletsThatMeetBurstButVanishSilentlyDuringTheFreeze) {
  for (const bool running : {true, false}) {
    EmptyStreet match(2);
    match.state().juego = running;
    match.shoot(kCentre - Vec2{60, 0}, {26, 0});
    match.shoot(kCentre + Vec2{60, 0}, {-26, 0});
    match.step(4);
    EXPECT_EQ(match.count<Bullet>(), 0);
    EXPECT_EQ(match.heard(snd_balaexplotaj6), running ? 2 : 0);
    EXPECT_EQ(match.count("obj_particulas"), running ? 60 : 0);
  }
}

TEST(Cowboys, AStoneSplitsABulletAlongTheDiagonals) {
  EmptyStreet match(2);
  const Ref stone = match.room().create<Stone>(kCentre);
  const Bullet& bullet = match.shoot(kCentre + Vec2{0, 80}, {0, -10});
  ASSERT_TRUE(match.step_until([&] { return !stone; }));

  const double v = bullet.velocity.y;
  std::vector<Vec2> velocities;
  for (const Bullet& each : match.room().all<Bullet>()) velocities.push_back(each.velocity);
  EXPECT_EQ(velocities, (std::vector<Vec2>{{0, v}, {v, v}, {-v, v}}));
  EXPECT_EQ(match.count("obj_proyectil1j6"), 3);
  EXPECT_EQ(match.heard(snd_balaroca), 1);
}

TEST(Cowboys, AllThreeBulletsFlyOnWhereverAStoneIsHit) {
  for (const Angle heading : {0_deg, 90_deg, 180_deg, 270_deg}) {
    for (const double aside : {-25, -10, 0, 10, 25}) {
      EmptyStreet match(2);
      match.room().create<Stone>(kCentre);
      match.shoot(kCentre + rotated({-80, aside}, heading), polar(Bullet::kMuzzleSpeed, heading));
      match.step(12);
      EXPECT_EQ(match.count<Bullet>(), 3) << heading.degrees << ", " << aside;
    }
  }
}

TEST(Cowboys, ABulletAndItsSplinterCrossAtTheStoneButMeetLikeAnyTwoOnceApart) {
  EmptyStreet match(2);
  match.room().create<Stone>(kCentre);
  const Ref bullet = match.shoot(kCentre - Vec2{80, 0}, {Bullet::kMuzzleSpeed, 0});
  match.step(12);
  ASSERT_EQ(match.count<Bullet>(), 3);
  const Ref splinter = match.newest<Bullet>();

  match.recorder().clear();
  const Vec2 towards = (bullet->position - splinter->position) / 2;
  splinter->velocity = towards / towards.length() * Bullet::kMuzzleSpeed;
  bullet->velocity = -splinter->velocity;
  match.step(12);
  EXPECT_FALSE(bullet);
  EXPECT_FALSE(splinter);
  EXPECT_EQ(match.count<Bullet>(), 1);
  EXPECT_EQ(match.heard(snd_balaexplotaj6), 2);
}

TEST(Cowboys, ABarrelBreaksAndOnlyAFastBulletSurvivesIt) {
  for (const auto& [speed, survivors] : {std::pair{12.0, 1}, {9.0, 0}}) {
    EmptyStreet match(2);
    match.room().create<Barrel>(kCentre);
    match.shoot(kCentre - Vec2{35, 0}, {speed, 0});
    match.step(3);
    EXPECT_EQ(match.count<Barrel>(), 0);
    EXPECT_EQ(match.count<Bullet>(), survivors);
  }
}

TEST(Cowboys, ACactusWobblesInPlaceAndBreaksAtTheThirdHit) {
  EmptyStreet match(2);
  const Ref cactus = match.room().create<Cactus>(kCentre);
  for (int hit = 1; hit < 3; ++hit) {
    // Level with its root, on the face above its side point.
    const Ref bullet = match.shoot(kCentre - Vec2{60, 0}, {12, 0});
    ASSERT_TRUE(match.step_until([&] { return abs(cactus->angle) > 8_deg; }, 20));
    bullet->remove();
    match.step(60);
    ASSERT_TRUE(cactus);
    EXPECT_LT(abs(cactus->angle), 1_deg);
    EXPECT_LT(distance(cactus->position, kCentre), 1);
  }
  match.shoot(kCentre - Vec2{60, 0}, {12, 0});
  match.step(6);
  EXPECT_FALSE(cactus);
  EXPECT_EQ(match.count<CactusAnchor>(), 1);
}

TEST(Cowboys, TheSpawnerKeepsEightObstacles) {
  Match match(kCowboys, 2);
  match.step(100);
  EXPECT_EQ(match.count<Obstacle>(), 8);
  for (Obstacle& obstacle : match.room().all<Obstacle>()) obstacle.remove();
  match.step(10);
  EXPECT_LE(match.count<Obstacle>(), 1);
  match.step(900);
  EXPECT_EQ(match.count<Obstacle>(), 8);
}

// A straight shot from the top or the bottom of the street that meets a cactus, wherever the cactus
// stands across its line and however deep in the obstacles' ground, glances off one of its faces
// and does not come back, within 20 frames, to the stretch that its shooter can walk in that time.
// Only a shot that meets the very point of the cactus, less than the bullet's radius times sin 45
// degrees off dead on, may be thrown back along its own line.
TEST(Cowboys, AStraightShotGlancesOffACactusRatherThanBackAtItsShooter) {
  constexpr Rect kArea = ObstacleSpawner::kArea;
  constexpr int kSoon = 20;
  constexpr double kOnThePoint = Bullet::kRadius * std::numbers::sqrt2 / 2;
  for (const auto& [players, slot] : {std::pair{4, 3}, {4, 4}, {6, 3}, {6, 4}, {6, 5}, {6, 6}}) {
    for (const double depth : {0, 30, 60, 90}) {
      for (double aside = -28; aside <= 28; aside += 1) {
        if (std::abs(aside) < kOnThePoint) continue;
        EmptyStreet match(players);
        Cowboy& gunman = match.player<Cowboy>(slot);
        const bool downwards = Bullet::line_of_fire(Slot{slot}).y > 0;
        match.step(60);
        const double x = std::clamp(gunman.muzzle().x, kArea.left + 28, kArea.right - 28);
        match.room().create<Cactus>(
            Vec2{x + aside, downwards ? kArea.top + depth : kArea.bottom - depth});
        match.step(10);  // full grown
        gunman.position.x += x - gunman.muzzle().x;
        const Rect at = gunman.bounds();
        const double walk = kSoon * Cowboy::kWalkSpeed;
        const Rect home{at.left - walk, at.top, at.right + walk, at.bottom};
        match.tap(slot);
        Bullet* const fired = match.room().oldest<Bullet>();
        // Gone at once, the shot went straight back into him.
        bool back = fired == nullptr || match.score(slot) < 0;
        const Ref<Bullet> shot = fired != nullptr ? Ref<Bullet>(*fired) : Ref<Bullet>();
        for (Cowboy& cowboy : match.room().all<Cowboy>()) cowboy.remove();
        for (int frame = 0; frame < kSoon && shot && !back; ++frame) {
          match.step();
          back = shot && shot->bounds().overlaps(home);
        }
        EXPECT_FALSE(back) << players << " players, slot " << slot << ", cactus " << depth
                           << " deep and " << aside << " aside";
      }
    }
  }
}

}  // namespace
}  // namespace kandoria::vaqueros
