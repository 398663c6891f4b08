/*
 * Connects the framework's platform services to their Android side. RuntimeInitialize starts each
 * backend, and the AddDependenciesMethods functions attach handlers that forward a call to a
 * static method of a Java class. Most calls pass straight through. The prompt is different, since
 * its answer comes later and is polled for, and so is vibration, which is limited in rate.
 */
#include "integrations/android/backends.h"

#include "engine/core/routine.h"
#include "engine/platform/device.h"
#include "framework/audio/music.h"
#include "framework/core/exceptions.h"
#include "framework/services/accounts.h"
#include "framework/services/alert.h"
#include "framework/services/internal.h"
#include "framework/services/media.h"
#include "framework/services/share.h"
#include "framework/services/times.h"

namespace Velora::Packages::Android {
namespace {

using Exceptions::NotImplementedException;
using Text = std::string_view;

constexpr int kPromptPollMilliseconds = 100;
constexpr int kVibrationGapMilliseconds = 20;

// The task is taken by value, because the coroutine goes on after Show has returned. Prompt keeps
// a single answer in static fields, so only one prompt may be open at a time.
engine::Routine AwaitPromptResponse(engine::Task<std::string> task) {
  while (!Prompt::isResponded) co_await engine::WaitMilliseconds(kPromptPollMilliseconds);
  // Reached up to about 100 ms after the answer, since the flag is looked at once per poll.
  // Without an answer the task stays unsettled.
  task.Settle([] { return Prompt::response; });
}

}  // namespace

void RuntimeInitialize() {
  _Alert::Android_RuntimeInitialize();
  _Internal::Android_RuntimeInitialize();
  _Media::Android_RuntimeInitialize();
  _Music::Android_RuntimeInitialize();
  _Prompt::Android_RuntimeInitialize();
  _Share::Android_RuntimeInitialize();
  _Vibration::Android_RuntimeInitialize();
}

void _Alert::Android::AddDependenciesMethods() {
  Alert::show += [](Text title, Text message) { class_.CallStatic("Show", {title, message}); };
}

void _Internal::Android::AddDependenciesMethods() {
  Internal::getStoreLink += [] {
    return "https://" + Accounts::Get().storeHost + "/store/apps/details?id=" + Internal::GetPackageName();
  };
  // The Java method returns an integer, while the framework expects the build as text.
  Internal::getBuild += [] { return std::to_string(class_.CallStatic<int>("getBuildNumber")); };
}

void _Media::Android::AddDependenciesMethods() {
  // The store knows an application by its bundle alone.
  Media::openReview += [](Text, Text bundle) { class_.CallStatic("openReview", {bundle}); };
  Media::openStore += [](Text, Text bundle) { class_.CallStatic("openStore", {bundle}); };
  Media::openApplication += [](Text, Text bundle) { class_.CallStatic("openApplication", {bundle}); };
  Media::openTwitter += [](Text id, Text name) { class_.CallStatic("openTwitter", {id, name}); };
  Media::openFacebook += [](Text id) { class_.CallStatic("openFacebook", {id}); };
  Media::openInstagram += [](Text id) { class_.CallStatic("openInstagram", {id}); };
  Media::openYoutube += [](Text id) { class_.CallStatic("openYoutube", {id}); };
  Media::openLink += [](Text link) { class_.CallStatic("openLink", {link}); };
  // Attached so that a call fails loudly with the name of the operation. Shared code must not call
  // this or openMail on Android.
  Media::changeIcon += [](Text) { throw NotImplementedException("Media.ChangeIcon"); };
  Media::openMail += [] { throw NotImplementedException("Media.OpenMail"); };
}

void _Music::Android::AddDependenciesMethods() {
  Music::isAvailable() = [] { return class_.CallStatic<bool>("isAvailable"); };
}

void _Prompt::Android::AddDependenciesMethods() { Prompt::show += &Show; }

engine::Task<std::string> _Prompt::Android::Show(Text title, Text message, Text placeholder) {
  // The lambda captures the arguments by reference, so it has to run before Show returns. The task
  // it hands back settles later, through the copy given to the coroutine.
  return engine::Task<std::string>::Start([&] {
    class_.CallStatic("Show", {title, message, placeholder});
    engine::Task<std::string> task;
    engine::StartTask(AwaitPromptResponse(task));
    return task;
  });
}

void _Share::Android::AddDependenciesMethods() {
  Share::shareText() += [](Text text) { class_.CallStatic("shareText", {text}); };
  Share::sharePicture() += [](Text file) { class_.CallStatic("sharePicture", {file}); };
  Share::sharePictureWithText() += [](Text text, Text file) {
    // The file is named relative to the data folder, and the Java side receives the full path.
    const std::string path = engine::Device::dataFolder() + "/" + std::string(file);
    class_.CallStatic("sharePictureWithText", {text, path});
  };
}

void _Vibration::Android::AddDependenciesMethods() {
  Vibration::vibrate() += &Vibrate;
  Vibration::isAvailable() = [] { return class_.CallStatic<bool>("isAvailable"); };
}

void _Vibration::Android::Vibrate(Vibration::Style style) {
  // Requests that come too soon are dropped, not queued.
  if (!Times::IsMillisecondsElapsedSince(latestVibrationTimeStamp, kVibrationGapMilliseconds)) return;
  // Stamped only for a vibration that goes through, so dropped requests do not lengthen the gap.
  // Of requests at 0, 15 and 25 ms the first and the last run, because 25 is measured from 0.
  latestVibrationTimeStamp = Times::NowMilliseconds();
  // The style crosses as its number, so reordering the values of Vibration::Style would change
  // what the Java side receives.
  class_.CallStatic("vibrate", {static_cast<int>(style)});
}

}  // namespace Velora::Packages::Android
