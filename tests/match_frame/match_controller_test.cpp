/*
 * Runs whole apps and matches on storage held in memory, then compares the state, the stored
 * settings and the recorded platform requests. The settings tests plant raw file text before the
 * app starts, since it is read on the way to the menu. The others force scores or flags directly
 * and step a few frames for the controller to react.
 */
#include "assets/effects.h"
#include "match_frame/room_table.h"
#include "match_frame/settings.h"
#include "match_frame/win_screen.h"
#include "runtime/storage.h"
#include "support/match.h"

namespace kandoria {
namespace {

using Requests = std::vector<std::string_view>;

MemoryStorage files_with_settings(std::string_view text) {
  // Consent is stored as given, and the settings text goes in unparsed, so a test can plant bytes
  // that the settings writer would not produce.
  MemoryStorage files;
  kConsentFile.write(files, {{"aceptada", 1}});
  files.write(kSettingsFile.file, text);
  return files;
}

TEST(Settings, AMeaninglessValueReadsAsItsDefaultAndTheOthersStay) {
  // The last value is a string holding one zero byte.
  const std::string values[]{"-1", "2.5", "nan", "inf", "1e300", "three", "3x", "", {'\0'}};
  for (const std::string& value : values) {
    // Three keys take the bad value and fall back to sound on, 6 players and 0 wins. The quoted 7
    // beside them must still be read.
    auto files = files_with_settings("[kandoria]\nsonido=" + value + "\njugadores=" + value +
                                     "\njugador1=" + value + "\njugador2=\"7.000000\"\n");
    App app({.storage = &files});
    app.run_to_menu();
    EXPECT_TRUE(app.state().sonido) << value;
    EXPECT_EQ(app.state().jugadores, 6) << value;
    EXPECT_EQ(app.state().puntaje, (PerSlot<std::int64_t>{{0, 7}})) << value;
  }
}

TEST(Settings, AFileOfAnyBytesStartsTheGameAndTakesNewSettings) {
  // A fixed seed, so a failing junk file comes back on the next run.
  Random random(1);
  for (int i = 0; i < 200; ++i) {
    std::string junk(random.whole(0, 200), ' ');
    for (char& byte : junk) {
      // About a third of the bytes are drawn from characters that mean something in a settings
      // file, so broken sections, keys and quotes turn up often.
      byte = random.one_in(3) ? random.pick(std::string_view("[]=;#\"\n\r<"))
                              : static_cast<char>(random.bits());
    }
    auto files = files_with_settings(junk);
    Match match(7, 3, {.storage = &files});
    ASSERT_EQ(kSettingsFile.read(files, "jugadores"), 3) << junk;
  }
}

TEST(Settings, OnlyLeavingTheMenuStoresTheStartCounter) {
  auto files = files_with_settings("[kandoria]\nestrellas=-20\n");
  App app({.storage = &files});
  app.run_to_menu();
  app.state().sonido = false;
  app.tap(Key::kBack);
  EXPECT_EQ(app.recorder().requests, Requests{"minimize"});
  EXPECT_EQ(kSettingsFile.read(files, "sonido"), 0);
  EXPECT_EQ(kSettingsFile.read(files, "estrellas"), -20);

  // Going back from the menu stored the sound but left the counter at -20; entering a game moves
  // it on by one.
  app.play(7, 2);
  EXPECT_EQ(kSettingsFile.read(files, "estrellas"), -19);
}

TEST(Settings, ClosingTheAppKeepsTheWinsOfTheLastMatches) {
  auto files = files_with_settings("[kandoria]\njugador2=5\nestrellas=7\n");
  Match match(7, 2, {.storage = &files});
  match.score(2) = kWinningScore;
  match.step(2);
  match.engine().suspend();
  // The old entry must be replaced, not left standing beside the new one.
  EXPECT_EQ(files.read(kSettingsFile.file).value().find("jugador2=5"), std::string::npos);
  EXPECT_EQ(kSettingsFile.read(files, "jugador2"), 6);
  EXPECT_EQ(kSettingsFile.read(files, "estrellas"), 8);
}

TEST(MatchController, TheLowerOfTwoWinnersWinsAndOnlyOnce) {
  Match match(7, 6);
  match.score(5) = 5;
  // Slot 5 has more points, but slot 2 wins as the lower slot. Slot 1 reaches 4 a frame later, too
  // late to change the winner or add a win.
  match.score(2) = 4;
  match.step();
  match.score(1) = 4;
  match.step(5);
  EXPECT_EQ(match.winner(), 2);
  EXPECT_EQ(match.count<WinScreen>(), 1);
  EXPECT_EQ(match.newest<WinScreen>().frame, 1);
  EXPECT_EQ(match.state().puntaje, (PerSlot<std::int64_t>{{0, 1}}));
}

TEST(MatchController, ARoomStartResetsTheMatchExceptTheScoresOfTwoPlayerSoccer) {
  for (const auto& [players, kept] : {std::pair{2, 2}, {3, 0}}) {
    Match match(2, players);
    match.tap(Key{'A'});
    match.tap(Key{'W'});
    // The knock-out and the looping sound are planted so that the restart has something to clear.
    match.state().perdio[Slot{2}] = true;
    match.engine().audio().loop(snd_africa);
    match.tap(Key::kSpace);
    EXPECT_EQ(match.score(1), kept);
    EXPECT_FALSE(match.knocked_out(2));
    EXPECT_FALSE(match.engine().audio().playing(snd_africa));
  }
}

TEST(MatchController, ATestKeyDuringStartUpMakesNoSecondController) {
  App app;
  app.step();
  ASSERT_EQ(app.room().name(), room0);
  app.tap(Key::kSpace);
  EXPECT_EQ(app.count("obj_madre"), 1);
}

TEST(MatchController, LeavingAGameAdvertisesOnlyOnAndroid) {
  Match desktop(7, 2);
  desktop.step();
  desktop.tap(Vec2{640, 32});
  EXPECT_EQ(desktop.room().name(), room_menu);
  EXPECT_EQ(desktop.recorder().requests, Requests{});

  App android({.platform = Platform::kAndroid});
  android.run_to_menu();
  for (int visit = 0; visit < 2; ++visit) {
    android.play(7, 2);
    android.tap(Key::kBack);
  }
  // Two visits give one ad shown, with another loaded after it, and a single initialization.
  EXPECT_EQ(android.recorder().requests, (Requests{"ad_init", "ad_load", "ad_show", "ad_load"}));
}

TEST(RoomTable, NamesTheRoomOfAGameAndIgnoresWhatIsOutOfRange) {
  EXPECT_EQ(game_room(0, 2), "room_juego1_botes");
  // Indices count from 0 and room names from 1; two players add no suffix.
  EXPECT_EQ(game_room(27, 6), "room_juego28_columnas6");

  App app;
  app.run_to_menu();
  // Each pair breaks one limit by one: indices run from 0 to 27, players from 2 to 6.
  for (const auto& [index, players] : {std::pair{-1, 2}, {28, 2}, {0, 1}, {0, 7}}) {
    app.state().jugadores = players;
    enter_game(app.engine(), index);
    app.engine().change_room();
    EXPECT_EQ(app.room().name(), room_menu);
  }
}

}  // namespace
}  // namespace kandoria
