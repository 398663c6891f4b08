/*
 * Checks the static service classes that sit between the game and the device: links, prompts,
 * analytics, vibration, gyroscope, sign-in and sharing. Platform work goes through replaceable
 * slots, which the tests leave empty or fill with spies. The spies and the watched bus events
 * write to one shared trace, and each row of an Expect list pairs an action with the text it
 * should leave there. Rows build on one another, since the services keep their state in statics
 * between them.
 */
#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/game_services.h"
#include "engine/prefs/prefs.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/analytics.h"
#include "framework/services/converter.h"
#include "framework/services/develop.h"
#include "framework/services/gyroscope.h"
#include "framework/services/internal.h"
#include "framework/services/media.h"
#include "framework/services/permissions.h"
#include "framework/services/prompt.h"
#include "framework/services/services.h"
#include "framework/services/share.h"
#include "framework/services/vibration.h"
#include "tests/support/call_trace.h"

namespace Velora {
namespace {

using engine::Device;
using engine::GameServices;
using engine::Prefs;
using engine::Reachability;
using Managers::SettingsManager;

// Being at namespace scope, it can be used by lambdas without captures.
test::CallTrace trace;

// What a restart would find.
int Saved(const char* key) {
  // Dropping unsaved values first means that a setting which was changed but not saved reads as
  // its old value, or as -1 if there was none.
  Prefs::DiscardUnsaved();
  return Prefs::GetInt(key, -1);
}

TEST(DeviceServices, EmptySlotsAnswerNothingButThePagesCountAsOpened) {
  trace.Watch({"TwitterOpened", "FacebookOpened", "InstagramOpened", "YoutubeOpened"});
  // The publisher pages raise their event although no link could be opened, whereas mail leaves no
  // trace.
  trace.Expect({{Media::OpenPublisherTwitter, "TwitterOpened"},
                {Media::OpenPublisherFacebook, "FacebookOpened"},
                {Media::OpenPublisherInstagram, "InstagramOpened"},
                {Media::OpenPublisherYoutube, "YoutubeOpened"},
                {Media::OpenMail, ""}});
  // Leaves an old answer behind, so the checks below show that a failed Show clears both the flag
  // and the text.
  Prompt::OnResponse("earlier");
  EXPECT_FALSE(Prompt::Show("title", "message", "placeholder"));
  EXPECT_FALSE(Prompt::isResponded);
  EXPECT_EQ(Prompt::response, "");
  EXPECT_EQ(Internal::GetBuild(), std::nullopt);
  EXPECT_FALSE(Permissions::IsPrivacySettingsAvailable());
  EXPECT_FALSE(Vibration::IsAvailable());
}

TEST(DeviceServices, OnlyTheFirstReviewRequestOpensTheReviewFlow) {
  SettingsManager::settings().meta.index = "42";
  Media::openReview = trace.Spy("review");
  Media::openStore = trace.Spy("store");
  trace.Watch({"ReviewOpened"});
  // The flag is already saved after the first request, so the choice of the store would survive a
  // restart. The event is raised both times.
  trace.Expect({{Media::OpenReview, "review(42,com.velora.race) ReviewOpened"},
                {[] { trace.Note("saved", Saved("media.review")); }, "saved(1)"},
                {Media::OpenReview, "store(42,com.velora.race) ReviewOpened"}});
}

TEST(DeviceServices, AnalyticsPassesEachEventToItsOwnSlot) {
  Analytics::levelStarted() = trace.Spy("levelStarted");
  Analytics::levelFailed() = trace.Spy("levelFailed");
  Analytics::stageSucceed() = trace.Spy("stageSucceed");
  // This slot takes a struct, so it gets a handler of its own that notes one field.
  Analytics::itemRejected() = [](const ItemData& item) { trace.Note("itemRejected", item.itemName); };
  trace.Expect({{[] { Events::LevelStarted.Call(3); }, "levelStarted(3)"},
                {[] { Events::LevelFailed.Call(3, 70); }, "levelFailed(3,70)"},
                {[] { Events::LevelSucceed.Call(3, 70); }, ""},
                {[] { Events::StageSucceed.Call(3, 1); }, "stageSucceed(3,1)"},
                {[] {
                   Events::ItemRejected.Call({"bikes", "red", 2});
                 },
                 "itemRejected(red)"}});
}

TEST(DeviceSwitches, VibrationStartsFromTheSaveTheDefaultAndTheDevice) {
  // A saved 0 means enabled and 1 disabled. The third row vibrates although the default is off,
  // the fourth stays still although it is on, and the last has it enabled on a device that cannot
  // vibrate.
  struct Row {
    int saved;  // -1: none
    bool onByDefault, available, vibrates;
  };
  Vibration::vibrate() = trace.Spy("pulse");
  // The first element names Row so that the type of the list can be deduced; the others need just
  // braces.
  for (const Row row : {Row{-1, true, true, true},
                        {-1, false, true, false},
                        {0, false, true, true},
                        {1, true, true, false},
                        {0, true, false, false}}) {
    Prefs::DeleteAll();
    if (row.saved >= 0) Prefs::SetInt("states.vibration", row.saved);
    SettingsManager::settings().vibration.isEnableByDefault = row.onByDefault;
    Vibration::isAvailable() = [row] { return row.available; };
    // Stands in for a start of the application, at which the service takes up its state.
    Events::ApplicationLoaded.Call();
    Vibration::Vibrate(Vibration::Style::Heavy);
    EXPECT_EQ(trace.Take(), row.vibrates ? "pulse(2)" : "");
    // Loading must not write the default back: with nothing saved the key stays absent, so a later
    // change of the default still takes effect.
    EXPECT_EQ(Prefs::GetInt("states.vibration", -1), row.saved);
  }
}

TEST(DeviceSwitches, ChangesAreAnnouncedAndSaved) {
  trace.Watch({"VibrationEnabled", "VibrationDisabled", "VibrationStateChanged", "GyroscopeDisabled",
               "GyroscopeStateChanged", "DevelopEnabled", "DevelopDisabled"});
  // Returns an action, so the preference is read when its row runs and not while the list is being
  // built.
  const auto saved = [](const char* key) { return [key] { trace.Note("saved", Saved(key)); }; };
  trace.Expect({
      {[] { Vibration::ChangeState(Vibration::State::Enabled); }, ""},
      {Vibration::ToggleState, "VibrationDisabled VibrationStateChanged"},
      {saved("states.vibration"), "saved(1)"},
      {[] { Vibration::ChangeState(Vibration::State::Enabled); }, "VibrationEnabled VibrationStateChanged"},
      {saved("states.vibration"), "saved(0)"},
      {Gyroscope::ToggleState, "GyroscopeDisabled GyroscopeStateChanged"},
      {saved("states.gyroscope"), "saved(1)"},
      {[] { Develop::ChangeState(Develop::State::Disabled); }, ""},
      {[] { trace.Note("state", Develop::ToggleState()); }, "DevelopEnabled state(1)"},
      {saved("states.develop"), "saved(0)"},
  });
}

TEST(DeviceSwitches, TheGyroscopeReadsZeroWhileDisabled) {
  EXPECT_FALSE(Gyroscope::IsAvailable());
  Device::gyroscope = Vector3{1, 2, 3};
  EXPECT_TRUE(Gyroscope::IsAvailable());
  EXPECT_THAT(Gyroscope::GetRotation(), test::Near({1, 2, 3}));
  // A saved 1 means disabled. The device still reports {1, 2, 3}, so the zero below comes from the
  // service.
  Prefs::SetInt("states.gyroscope", 1);
  Events::ApplicationLoaded.Call();
  EXPECT_THAT(Gyroscope::GetRotation(), test::Near({}));
}

TEST(GameServices, AfterAFailedOrUnansweredSignInOnlyAManualRequestTriesAgain) {
  using Answer = GameServices::Answer;
  engine::Harness harness;
  SettingsManager::settings().services.leaderboards = {"levels"};
  trace.Watch({"ServicesConnectionStateChanged"});
  // Wraps a request with the answer that a sign-in would get, then runs two frames so that the
  // answer can arrive.
  const auto with = [&](Answer signIn, std::function<void()> request) {
    return [&harness, signIn, request] {
      GameServices::signInAnswer = signIn;
      request();
      harness.Step(2);
      // Platform calls are copied into the trace last, so in a row they follow the events and
      // results even where they caused them.
      for (const std::string& call : GameServices::calls().Take()) trace.Note(call);
    };
  };
  // The score does not fit in 32 bits, which shows that it is passed on whole.
  const auto report = [] { Services::UpdateLeaderboard(0, 5'000'000'000, trace.Spy("result")); };

  Device::reachability = Reachability::NotReachable;
  // Without a network the request fails before any sign-in, and this does not use up the automatic
  // attempt: the next report still calls Authenticate.
  trace.Expect({{with(Answer::Success, report), "result(2)"}});
  Device::reachability = Reachability::ViaCarrierDataNetwork;
  // The first report signs in by itself and gets no answer. Reports after that fail with 2 without
  // trying again, even when a sign-in would succeed. Showing achievements or leaderboards is a
  // manual request and does try; once that succeeds, the last report goes through with 1 and needs
  // no sign-in, so its Never answer plays no part.
  trace.Expect({
      {with(Answer::Never, report), "Authenticate()"},
      {with(Answer::Success, report), "result(2)"},
      {with(Answer::Failure, Services::ShowAchievements), "ServicesConnectionStateChanged Authenticate()"},
      {with(Answer::Success, report), "result(2)"},
      {with(Answer::Success, Services::ShowLeaderboards),
       "ServicesConnectionStateChanged Authenticate() ShowLeaderboards()"},
      {with(Answer::Never, report), "result(1) ReportScore(levels, 5000000000)"},
  });
  // Now signed in, so the 2 comes from the refused report itself, and the call still appears.
  GameServices::reportAnswer = Answer::Failure;
  trace.Expect({{with(Answer::Never, [] { Services::UpdateAchievement("flip", trace.Spy("result")); }),
                 "result(2) ReportProgress(flip, 100)"}});
  // One leaderboard is configured, so index 0 is the last valid one.
  EXPECT_THROW(Services::UpdateLeaderboard(1, 0), std::out_of_range);
  EXPECT_THAT(Services::Disconnect, test::ThrowsText("not implemented"));
}

TEST(Share, AnUnreachableNetworkFailsAtOnceAndKeepsThePendingDelegate) {
  Share::shareText() = trace.Spy("text");
  Internal::getStoreLink = [] { return "link"; };
  // No outcome event follows yet, so the first delegate stays pending.
  trace.Expect({{[] { Share::ShareTextWithLink("hi", trace.Spy("first")); }, "text(hi\nlink)"}});
  Device::reachability = Reachability::NotReachable;
  // Both fail with 2 through their own delegates and do not replace the first. The missing texture
  // is not even looked up, as that would throw. The first delegate then hears both outcomes, so it
  // is kept after being called.
  trace.Expect({{[] { Share::ShareText("hi", trace.Spy("second")); }, "second(2)"},
                {[] { Share::ShareTexture("missing", trace.Spy("third")); }, "third(2)"},
                {[] { Events::ShareCancelled.Call(); }, "first(3)"},
                {[] { Events::ShareSucceed.Call(); }, "first(1)"}});
}

TEST(Share, WritesThePictureBeforeSharingIt) {
  const auto plain = std::make_shared<engine::Texture>(2, 2);
  const auto rendered = std::make_shared<engine::RenderTexture>(64, 8);
  engine::Resources::Register("share", [=] { return rendered; });
  engine::Resources::Register("plain", [=] { return plain; });
  engine::Resources::RegisterText("text", "no picture");
  // None of these folders exists, so writing the picture has to create them.
  Device::SetDataFolder(test::TempPath("not/made/yet"));
  const auto picture = [] {
    std::ifstream file(Device::dataFolder() + "/share.picture.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };

  Share::ShareTexture(nullptr);  // even with the slot empty
  // The two textures differ in size, so the encoded files tell which one was written last.
  EXPECT_EQ(picture(), rendered->ReadPixels()->EncodePng());

  Share::sharePicture() = trace.Spy("picture");
  Share::sharePictureWithText() = trace.Spy("both");
  Share::ShareTextureWithText("hi", "plain", nullptr);
  // One path holds a resource of the wrong type, the other holds nothing; both end in the same
  // error.
  for (const char* path : {"text", "missing"}) {
    EXPECT_THAT([&] { Share::ShareTexture(path, nullptr); },
                test::ThrowsText("Converter can process only <b>RenderTexture</b> or <b>Texture2D</b>."));
  }
  // The failed conversions left the earlier picture in place.
  EXPECT_EQ(picture(), plain->EncodePng());
  // The slot receives the bare file name, not the full path, and the two failures did not reach
  // it.
  EXPECT_EQ(trace.Take(), "both(hi,share.picture.png)");
}

}  // namespace
}  // namespace Velora
