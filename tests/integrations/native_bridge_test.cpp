/*
 * Checks both directions of the bridge between the game's facades and the native plugins. Calls
 * going out are read from the plugin's log, and replies coming in are messages to named scene
 * objects, which raise events in the next frame. Most tests run on the booted program of
 * `Launched` and share its static trace; the last two do without it, to see the bridge with no
 * plugin and in a later scene.
 */
#include "engine/platform/device.h"
#include "engine/platform/messages.h"
#include "engine/render/texture.h"
#include "framework/audio/music.h"
#include "framework/services/alert.h"
#include "framework/services/build.h"
#include "framework/services/internal.h"
#include "framework/services/media.h"
#include "framework/services/share.h"
#include "integrations/android/backends.h"
#include "integrations/android/replies.h"
#include "tests/integrations/launched.h"
#include "tests/support/allocation_counter.h"

namespace Velora {
namespace {

using NativeBridge = Launched;

TEST_F(NativeBridge, TheBootKeepsTheDevicesAnswers) {
  EXPECT_TRUE(Music::IsAvailable());
  EXPECT_TRUE(Vibration::IsAvailable());
  EXPECT_EQ(Vibration::state(), Vibration::State::Enabled);
  EXPECT_EQ(Internal::GetBuild(), std::to_string(Build::GetInfo().number));
  // Music is asked about again on each call, so a change after the boot shows at once.
  NativePlugin::musicAvailable = false;
  EXPECT_FALSE(Music::IsAvailable());
}

TEST_F(NativeBridge, FacadesCallTheirPluginMethods) {
  // The key ends up in the name of the shared file: "picture" becomes "share.picture.png".
  engine::Resources::Register("picture", [] { return std::make_shared<engine::Texture>(1, 1); });
  const std::string media = "com.velora.media.Media.", share = "result(1) com.velora.share.Share.";
  const std::string link = "https://store.test/store/apps/details?id=com.velora.race";
  // Each row is an action with the trace it must leave. `Answered` copies the plugin's calls into
  // the trace after the frame, so "result(1)", noted by the spy during it, stands before the call
  // that caused it. The Twitter and YouTube values come from the accounts record of `Launched`,
  // and an empty text means that no plugin was called.
  trace.Expect({
      {Answered([] { Alert::Show("a", "b"); }), "com.velora.alert.Alert.Show(a, b)"},
      {Answered(Media::OpenReview), media + "openReview(com.velora.race)"},
      {Answered([] { Media::OpenStore("id", "bundle"); }), media + "openStore(bundle)"},
      {Answered([] { Media::OpenApplication("id", "bundle"); }), media + "openApplication(bundle)"},
      {Answered(Media::OpenPublisherTwitter), media + "openTwitter(12, house)"},
      {Answered([] { Media::OpenFacebook("f"); }), media + "openFacebook(f)"},
      {Answered([] { Media::OpenInstagram("i"); }), media + "openInstagram(i)"},
      {Answered([] { Media::OpenYoutube(); }), media + "openYoutube(channel/7)"},
      {Answered([] { Media::OpenLink("l"); }), media + "openLink(l)"},
      {Answered(Media::OpenSettings), ""},
      {Answered([] { Share::ShareLink(trace.Spy("result")); }), share + "shareText(" + link + ")"},
      {Answered([] { Share::ShareTexture("picture", trace.Spy("result")); }),
       share + "sharePicture(share.picture.png)"},
      {Answered([] { Share::ShareTextureWithLink("picture", trace.Spy("result")); }),
       share + "sharePictureWithText(" + link + ", " + engine::Device::dataFolder() + "/share.picture.png)"},
  });
  // These two throw to their caller at once, so they are kept out of the table.
  EXPECT_THAT(Media::OpenMail, test::ThrowsText("not implemented"));
  EXPECT_THAT([] { Media::ChangeIcon("x"); }, test::ThrowsText("not implemented"));
}

TEST_F(NativeBridge, OnlyKnownRepliesRaiseEvents) {
  trace.Watch({"PrivacyAccepted", "PrivacyRejected", "PromotionHidden", "PromotionFailed", "ShareSucceed",
               "ShareFailed", "ShareCancelled", "NotificationsPermissionsAccepted",
               "NotificationsPermissionsRejected"});
  // This event carries a value, so it gets a spy of its own, which writes the value in brackets.
  Events::PromotionShowed += trace.Spy("PromotionShowed");
  const struct {
    const char *object, *message, *parameter, *raised;
  } replies[] = {
      {"events", "OnPrivacy", "Accepted|more", "PrivacyAccepted"},
      {"events", "OnPrivacy", "Rejected", "PrivacyRejected"},
      {"events", "OnPrivacy", "accepted", ""},
      {"events", "OnPrivacy", "|Accepted", ""},
      {"events", "OnPrivacy", "", ""},
      {"events", "OnPromotion", "Showed|false", "PromotionShowed(false)"},
      {"events", "OnPromotion", "Showed|TRUE|more", "PromotionShowed(true)"},
      {"events", "OnPromotion", "Showed", ""},
      {"events", "OnPromotion", "Showed||True", ""},
      {"events", "OnPromotion", "Showed|maybe", ""},
      {"events", "OnPromotion", "Hidden|True", "PromotionHidden"},
      {"events", "OnPromotion", "Failed", "PromotionFailed"},
      {"events", "OnShare", "Succeed", "ShareSucceed"},
      {"events", "OnShare", "Failed", "ShareFailed"},
      {"events", "OnShare", "Cancelled", "ShareCancelled"},
      {"events", "OnShare", "Succeed|more", ""},
      {"events", "OnNotifications", "Accepted", ""},
      {"events.notifications", "OnNotifications", "Accepted|more", "NotificationsPermissionsAccepted"},
      {"events.notifications", "OnNotifications", "Rejected", "NotificationsPermissionsRejected"},
      {"events.notifications", "OnPrivacy", "Accepted", ""},
      {"director", "OnPrivacy", "Accepted", ""},
      {"nobody", "OnPrivacy", "Accepted", ""},
  };
  for (const auto& reply : replies) {
    // Sending only queues the message. The trace has to be empty here and filled by the step that
    // follows.
    engine::SendMessage(reply.object, reply.message, reply.parameter);
    EXPECT_EQ(trace.Take(), "") << "delivered inside the call";
    harness.Step();
    EXPECT_EQ(trace.Take(), reply.raised) << reply.object << " " << reply.message << " " << reply.parameter;
  }
}

TEST_F(NativeBridge, APromptCompletesWithTheWholeAnswerAtTheNextPoll) {
  // Unlike the replies above, a prompt's answer is not split at "|", and an empty one is an answer
  // as well.
  for (const char* text : {"a|b", ""}) {
    NativePlugin::promptReply = text;
    const engine::Task<std::string> task = Prompt::Show("title", "message", "placeholder").value();
    // Still pending after five frames and done after seven: the answer is fetched by a poll, not
    // brought by a message.
    harness.Step(5);
    EXPECT_FALSE(task.isCompleted());
    harness.Step(2);
    EXPECT_EQ(task.result(), text);
  }
}

TEST_F(NativeBridge, PulsesWithinTwentyMillisecondsOfTheLastAreDropped) {
  const auto pulseAfter = [this](double seconds, Vibration::Style style) {
    harness.clock.Advance(seconds);
    Vibration::Vibrate(style);
  };
  // The gap is measured from the last pulse that went through. The second comes 10 ms after the
  // first and is dropped; the third comes 15 ms after that attempt but 25 ms after the first, so
  // it passes. Light is sent as 0 and Soft as 4.
  pulseAfter(1, Vibration::Style::Light);
  pulseAfter(0.010, Vibration::Style::Heavy);
  pulseAfter(0.015, Vibration::Style::Soft);
  EXPECT_THAT(NativePlugin::calls().Take(),
              testing::ElementsAre("com.velora.vibration.Vibration.vibrate(0)",
                                   "com.velora.vibration.Vibration.vibrate(4)"));

  // A race vibrates all the time: that must neither allocate, nor log, nor fill the memory.
  test::TakeInfos();
  // Steps of 25 ms let all 201 pulses through. The different style at the end shows below that a
  // full log gives up its oldest calls and keeps the newest.
  EXPECT_EQ(test::CountAllocations([&] {
              for (int i = 0; i < 200; ++i) pulseAfter(0.025, Vibration::Style::Light);
              pulseAfter(0.025, Vibration::Style::Rigid);
            }),
            0);
  EXPECT_THAT(test::TakeInfos(), testing::IsEmpty());
  const auto calls = NativePlugin::calls().Take();
  ASSERT_EQ(calls.size(), engine::CallLog::kCapacity);
  EXPECT_THAT(calls.back(), testing::EndsWith("(3)"));
}

// The back ends are installed, but nothing answers for the plugin classes. `Alert` has no result
// to carry the error, so it throws at once; `Prompt` returns a task, and the error waits in it.
TEST(NativeBridgeAlone, AMissingPluginFailsTheCallerOrThePromptsTask) {
  Packages::Android::RuntimeInitialize();
  EXPECT_THAT([] { Alert::Show("a", "b"); }, test::ThrowsText("com.velora.alert.Alert.Show"));
  const engine::Task<std::string> task = Prompt::Show("a", "b", "c").value();
  EXPECT_THAT([&] { task.result(); }, test::ThrowsText("com.velora.prompt.Prompt.Show"));
}

TEST(NativeBridgeAlone, ALaterSceneGetsNoReplyObject) {
  // Starts the loop in the scene with index 1 and runs the same initializer after it. The object
  // that receives replies must not be made there.
  engine::Loop::Launch({.sceneBuildIndex = 1,
                        .scene = [](engine::GameObject&) {},
                        .afterFirstScene = {Packages::Android::Replies::RuntimeInitialize}});
  EXPECT_EQ(engine::Scene::Find("events"), nullptr);
}

}  // namespace
}  // namespace Velora
