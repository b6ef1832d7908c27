/*
 * Brings matches to the win screen and checks what is drawn, heard and asked of the platform, and
 * where the buttons lead. All tests but the first end the match through win(), which sets player
 * 1's score and steps once so that the match takes notice; the frame counts that follow run from
 * that step. The players' own buttons are checked too, up to the moment the win screen makes them
 * let go of their keys.
 */
#include "assets/effects.h"
#include "assets/match_frame.h"
#include "match_frame/player_button.h"
#include "match_frame/room_table.h"
#include "runtime/particle_system.h"
#include "support/match.h"

namespace kandoria {
namespace {

constexpr Vec2 kRestart{448, 576};
constexpr Vec2 kHome{640, 576};
constexpr Vec2 kNext{832, 576};

void win(Match& match) {
  match.score(1) = kWinningScore;
  match.step();
}

// How often the last frame shows the sprite's first frame.
int times_drawn(App& app, const Sprite& sprite) {
  const SpriteFrame& frame = sprite.frames.front();
  return static_cast<int>(std::ranges::count_if(app.engine().picture(), [&](const Quad& quad) {
    // A quad counts when atlas, page and first texture corner are the frame's, wherever it lies on
    // the screen. The frame's edges are cast to float so that they compare exactly with the
    // quad's.
    return quad.atlas == sprite.atlas && quad.page == frame.page &&
           quad.corners[0].u == static_cast<float>(frame.uv.left) &&
           quad.corners[0].v == static_cast<float>(frame.uv.top);
  }));
}

TEST(PlayerButtons, ShowScoresAndPenaltiesOnlyForSlotsInPlay) {
  Match match(7, 4);
  // Slot 1 shows 2 lights. Slots 2 and 3 show 3 and 4 dark ones, as -9 stops at four. Slot 4 has
  // lost and slot 5 is not in play, so their threes show nothing.
  match.state().puntajeparcial = {{2, -3, -9, 3, 3, 0}};
  match.state().perdio[Slot{4}] = true;
  match.step();
  EXPECT_EQ(times_drawn(match, spr_luz_boton), 2);
  EXPECT_EQ(times_drawn(match, spr_luznegra_btn), 3 + 4);
  for (const Slot slot : kSlots) {
    EXPECT_EQ(times_drawn(match, slot.sprite(kInactiveButtonSprites)), slot.number >= 4 ? 1 : 0);
  }
}

TEST(PlayerButtons, EachHoldsItsOwnKeyUntilTheWinScreenLetsGo) {
  Match match(7, 6);
  for (const Slot slot : kSlots) {
    // The finger lands a tenth of the way from the button towards the screen's centre. Slot
    // numbers serve as finger ids, so all six fingers can stay down together.
    match.input().finger_down(slot.number,
                              lerp(PlayerButton::place_of(slot), kScreen.centre(), 0.1));
    match.step();
    EXPECT_TRUE(match.input().pressed(slot.key())) << slot.number;
  }
  EXPECT_EQ(match.newest<PlayerButton>().frame, 1);
  win(match);
  EXPECT_EQ(match.newest<PlayerButton>().frame, 0);
  for (const Slot slot : kSlots) EXPECT_FALSE(match.input().held(slot.key()));

  match.tap(kRestart);  // with six fingers still down
  EXPECT_TRUE(match.state().juego);
}

TEST(WinScreen, CelebratesOnSchedule) {
  Match match(7, 3, {.platform = Platform::kAndroid});
  win(match);
  EXPECT_FALSE(match.state().juego);
  EXPECT_EQ(match.heard(snd_tantan), 1);
  const auto& confetti = match.newest<ParticleSystem>();
  EXPECT_EQ(confetti.size(), 7 * 16);

  // Counted from the win, 44 steps pass without a request and the 45th asks for the ad. By step 60
  // snd_youwin has been heard, and by step 95 the confetti has grown from 112 pieces to 280.
  match.step(44);
  EXPECT_TRUE(match.recorder().requests.empty());
  match.step();
  EXPECT_EQ(match.recorder().requests.at(0), "ad_show");
  match.step(15);
  EXPECT_EQ(match.heard(snd_youwin), 1);
  match.step(35);
  EXPECT_EQ(confetti.size(), 7 * (16 + 6 * 4));
  EXPECT_EQ(match.count("obj_resultado_gree"), 1);
  EXPECT_EQ(match.count("obj_resultado_yell"), 0);
}

TEST(WinScreen, IsSilentWithTheSoundOff) {
  Match match(7, 2);
  match.state().sonido = false;
  win(match);
  // Long enough to pass step 60, by which snd_youwin is heard when the sound is on; the tap would
  // then add snd_click.
  match.step(70);
  match.tap(kRestart);
  EXPECT_TRUE(match.recorder().sounds.empty());
}

TEST(WinScreen, ItsButtonsLeadOnWithACleanScore) {
  struct Case {
    int game;
    Vec2 button;
    std::string_view room;
  };
  // Restart keeps game 2 in its room, next leads from 1 to 2, and from 28 it goes round to 1.
  for (const auto& [game, button, room] : {Case{2, kRestart, "room_juego2_soccer"},
                                           {1, kNext, "room_juego2_soccer"},
                                           {28, kNext, "room_juego1_botes"},
                                           {7, kHome, room_menu}}) {
    Match match(game, 2);
    win(match);
    match.tap(button);
    EXPECT_EQ(match.room().name(), room);
    EXPECT_EQ(match.heard(snd_click), 1);
    // One step in the new room must not find the old win again.
    match.step();
    EXPECT_EQ(match.winner(), 0);
    EXPECT_EQ(match.newest<ParticleSystem>().size(), 0);
  }
}

TEST(WinScreen, AButtonThatShrinksAwayFromAFingerOnItsRimStillActs) {
  Match match(7, 2);
  win(match);
  // One unit inside the rim, so even a slight shrinking leaves the finger outside the button
  // before it lifts.
  match.tap(Vec2{match.room().find_type("obj_home")->bounds().left + 1, kHome.y});
  EXPECT_EQ(match.room().name(), room_menu);
}

}  // namespace
}  // namespace kandoria
