/*
 * Starts the app over an in-memory store and taps through its first rooms: consent, then the menu
 * or, on a later start, the rating request. The store outlives each App, so a second App over the
 * same files stands for a second launch, and a test can write the files beforehand to begin
 * further on. What the app asks of the platform is read from its recorder.
 */
#include "match_frame/consent.h"
#include "match_frame/rating_request.h"
#include "match_frame/room_table.h"
#include "match_frame/settings.h"
#include "match_frame/web_addresses.h"
#include "runtime/storage.h"
#include "support/match.h"

namespace kandoria {
namespace {

TEST(Consent, OnlyATickedBoxLetsPlayGoOnAndIsRemembered) {
  MemoryStorage files;
  App app({.storage = &files});
  app.step();
  ASSERT_EQ(app.room().name(), room_privacypol);
  const Vec2 box = app.newest<ConsentBox>().position;
  const Vec2 play = app.newest<ConsentButton>().position;

  // The second tap clears the tick again, so play is first tried with the box empty.
  app.tap(box);
  app.tap(box);
  app.tap(play);
  EXPECT_EQ(app.room().name(), room_privacypol);
  EXPECT_EQ(kConsentFile.read(files, "aceptada"), 0);

  app.tap(box);
  EXPECT_EQ(app.newest<ConsentButton>().frame, 1);
  app.tap(play);
  app.step();
  EXPECT_EQ(app.room().name(), room_menu);
  EXPECT_EQ(app.count<ConsentController>(), 0);

  // The first app is still alive, so the second can only find what was written before any
  // shutdown.
  App next_start({.storage = &files});
  next_start.step();
  EXPECT_EQ(next_start.room().name(), room0);
}

TEST(Consent, TheLinkOpensTheTermsAndTheBackKeyMinimizes) {
  MemoryStorage files;
  App app({.storage = &files});
  app.step();
  app.tap(app.newest<TermsLink>().position);
  app.tap(Key::kBack);
  EXPECT_EQ(app.recorder().requests, (std::vector<std::string_view>{"open_url", "minimize"}));
  EXPECT_EQ(app.recorder().last_address, kPrivacyAddress);
  EXPECT_FALSE(app.state().politica);
}

TEST(RatingRequest, SpeaksTheDevicesLanguageAndRemembersTheAnswer) {
  // Spanish gets frame 1 and French frame 0. Yes opens the store and leaves the counter at 100; no
  // opens nothing and leaves it at -20.
  const struct {
    const char* language;
    int frame;
    TypeName answer;
    int counter;
    std::string_view opened;
  } cases[] = {{"es", 1, "obj_yes_est", 100, kStoreAddress}, {"fr", 0, "obj_no", -20, ""}};

  for (const auto& [language, frame, answer, counter, opened] : cases) {
    MemoryStorage files;
    // Without the consent on file the app would stop in room_privacypol, as in the tests above.
    kConsentFile.write(files, {{"aceptada", 1}});
    kSettingsFile.write(files, {{"estrellas", 3}});
    App app({.storage = &files, .language = language});
    app.step(3);
    ASSERT_EQ(app.room().name(), room_pedirest);
    EXPECT_EQ(app.room().find_type("obj_cartel_est")->frame, frame);
    EXPECT_EQ(app.newest<RateButton>().frame, frame);

    // The finger lifts over one of the menu's buttons, which must not take it for a press.
    app.tap(app.room().find_type(answer)->position);
    EXPECT_EQ(app.room().name(), room_menu);
    EXPECT_EQ(app.state().jugadores, kMaxPlayers);
    EXPECT_TRUE(app.state().sonido);
    EXPECT_EQ(app.state().pedirestrellas, counter);
    EXPECT_EQ(app.recorder().last_address, opened);
  }
}

}  // namespace
}  // namespace kandoria
