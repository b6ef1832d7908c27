/*
 * Builds one of five kinds of island, joins its fittings to it, and takes it up, holds it and
 * sinks it. In each step move() picks the motion from the height and the shared bajar flag, and
 * the shaking, the rumble and the drips follow from that motion. A ball that drops in sets bajar,
 * so the island learns of the score through the room and not from its hole.
 */
#include "games/20_golf/island.h"

#include <array>

#include "assets/20_golf.h"
#include "assets/effects.h"
#include "games/20_golf/course.h"

namespace kandoria::golf {

struct IslandKind {
  TypeName type;
  const Sprite* sprite;
  // This and the hole are offsets from the island's position. The stem carries on from the bottom
  // of the green.
  Rect green;
  double stem_width;
  Vec2 hole;
  double corners = 0;  // how far to each side they stand; 0 for none
  double blocks = 0;
};

namespace {

constexpr std::array<IslandKind, 5> kKinds{{
    {"obj_plataforma1_42", &spr_plataforma1_42, {-87, -50, 87, -10}, 112, {-1, -55}, 66},
    {"obj_plataforma2_42", &spr_plataforma2_42, {-65, -50, 65, -26}, 104, {-1, -55}, 44},
    {"obj_plataforma3_42", &spr_plataforma3_42, {-182, -50, 182, -6}, 146, {-1, -55}, 70, 166},
    {"obj_plataforma4_42", &spr_plataforma4_42, {-53, -65, 53, -28}, 84, {1, -70}},
    {"obj_plataforma5_42", &spr_plataforma5_42, {-52, -65, 46, 28}, 68, {-4, -70}},
}};

constexpr double kCornerY = -64;
constexpr double kBlockY = -62;
constexpr double kStemLength = 370;
constexpr double kSpeed = 4;
constexpr double kSunkAt = 724;
constexpr Range kHeights{312, 576};
constexpr Range kHeightsForACrowd{500, 632};
constexpr int kCrowd = 5;
constexpr Range kDripHeights{-50, 150};

}  // namespace

// Kinds count from 1, so kind 1 is entry 0. Outside 1 to 5, at() throws.
Island::Island(int kind) : Actor(kKinds.at(kind - 1).type), kind_(kKinds.at(kind - 1)) {}

template <class T>
T& Island::fit(Vec2 offset) {
  T& fitting = create<T>(position + offset);
  // The fitting is created in its place first, and the locked joint then keeps it at that offset
  // while the island moves.
  room().physics().join(*this, fitting, RevoluteJoint{.anchor = position, .limits = kLocked});
  return fitting;
}

void Island::created() {
  sprite = kind_.sprite;
  depth = kIslandDepth;
  const Rect stem{-kind_.stem_width / 2, kind_.green.bottom, kind_.stem_width / 2, kStemLength};
  add_body({.kind = BodyKind::kKinematic, .shape = Shape::box(kind_.green) + Shape::box(stem)});

  if (kind_.corners > 0) {
    pieces_.emplace_back(fit<LeftCorner>({-kind_.corners, kCornerY}));
    pieces_.emplace_back(fit<RightCorner>({kind_.corners, kCornerY}));
  }
  if (kind_.blocks > 0) {
    pieces_.emplace_back(fit<SideBlock>({-kind_.blocks, kBlockY}));
    pieces_.emplace_back(fit<SideBlock>({kind_.blocks, kBlockY}));
  }
  fit<Hole>(kind_.hole);

  // Larger y is lower on the screen, so from five players on the islands stop lower.
  const Range heights = state().jugadores < kCrowd ? kHeights : kHeightsForACrowd;
  miyfinal = random().rounded(heights);
  // Left set from the last hole, the flag would sink this island in its first step.
  room().shared<CourseState>().bajar = false;
}

void Island::removed() {
  for (const auto& piece : pieces_) piece->remove();
}

void Island::step() {
  move();
  if (position.y > kSunkAt) remove();
  room().shared<CourseState>().temblar = !standing();
  rumble();
  if (movimiento == Motion::kRising) drip();
}

void Island::move() {
  // The test follows each step of 4, so the island can stop a little past its mark: starting at
  // 716 with a target of 450, it still rises at 452 and stands at 448.
  if (position.y > miyfinal) {
    movimiento = Motion::kRising;
  } else if (!llegueatope) {
    movimiento = Motion::kStanding;
    llegueatope = true;
  }
  // This has to come last. A sinking island passes miyfinal again, where the first test marks it
  // as rising, and only this line turns it back.
  if (room().shared<CourseState>().bajar) movimiento = Motion::kSinking;

  velocity.y = kSpeed * static_cast<int>(movimiento);
}

void Island::rumble() {
  // sonar remembers the motion last sounded, so the rumble starts once for the rise and once for
  // the sinking, not in every step.
  if (!standing() && sonar != movimiento) {
    play(snd_terr42);
    sonar = movimiento;
  }
  if (standing() || !state().juego) stop(snd_terr42);
}

void Island::drip() {
  const double miancho = sprite->size().x;
  create<Drip>(position +
               Vec2{random().real(-miancho / 2, miancho / 2), random().real(kDripHeights)});
}

}  // namespace kandoria::golf
