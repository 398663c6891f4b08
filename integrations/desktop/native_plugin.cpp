/*
 * Defines handlers for the native classes that the Android back-ends call, so those calls get an
 * answer without a device. A command is recorded, logged if it would be visible, and may run an
 * effect that sends a reply message. A question is defined directly and only returns a value. The
 * answers come from the public fields of NativePlugin and from LocalNotifications, which holds the
 * permission and the pending notifications.
 */
#include "integrations/desktop/native_plugin.h"

#include "engine/core/log.h"
#include "engine/platform/local_notifications.h"
#include "framework/core/events.h"
#include "framework/services/build.h"
#include "integrations/notifications/backend.h"
#include "integrations/notifications/events.h"

namespace Velora::Packages::Desktop {
namespace {

using namespace Android;
using engine::LocalNotifications;
using engine::NativeClass;
using Arguments = NativeClass::Arguments;

// Whether a device would put something on the screen. Only those calls are worth a log line.
enum class Visible { No, Yes };

// Gives every listed method the same handler, which returns an empty result. `effect` may be null
// for a command that needs no answer.
void DefineCommands(NativeClass target, std::initializer_list<const char*> methods, Visible visible,
                    void (*effect)(Arguments) = nullptr) {
  for (const char* method : methods) {
    const std::string name = std::string(target.name()) + '.' + method;
    // Captures by value, since the handler runs long after this loop and its `name` are gone.
    target.Define(method, [name, visible, effect](Arguments arguments) {
      // Recording and logging come before the effect, so the request stands in the log ahead of
      // whatever its answer sets off.
      const std::string& line = NativePlugin::calls().Record(name, arguments);
      if (visible == Visible::Yes) engine::Log::Info(line);
      if (effect) effect(arguments);
      return NativeClass::Result();
    });
  }
}

// The object and message names must be the ones Replies uses, or the reply is ignored.
void AnswerPrompt(Arguments) {
  engine::SendMessage(Events::instanceName, "OnPromptResponse", NativePlugin::promptReply);
}

void AnswerShare(Arguments) {
  engine::SendMessage(Events::instanceName, "OnShare", NativePlugin::shareReply);
}

void AnswerPermissionRequest(Arguments) {
  // Stored before the message goes out, so isPermissionsGranted already agrees with the answer
  // when the event is raised. The reply goes to the notifications module's own object, not to the
  // one that Replies sits on.
  LocalNotifications::permissionGranted = NativePlugin::grantsNotifications;
  engine::SendMessage(Notifications::Events::instanceName, "OnNotifications",
                      LocalNotifications::permissionGranted ? "Accepted" : "Rejected");
}

// Reads by position: the text first, then the time as int64_t, in the order the notifications
// back-end passes them. The text is copied because the view need not outlive the call.
void Schedule(Arguments arguments) {
  LocalNotifications::pending.push_back(
      {std::string(std::get<std::string_view>(arguments[0])), std::get<int64_t>(arguments[1])});
}

void DefineNotifications() {
  constexpr NativeClass target = Notifications::_Notifications::Android::class_;
  DefineCommands(target, {"requestPermissions"}, Visible::Yes, &AnswerPermissionRequest);
  DefineCommands(target, {"createNotification"}, Visible::No, &Schedule);
  DefineCommands(target, {"clearNotifications"}, Visible::No,
                 [](Arguments) { LocalNotifications::pending.clear(); });
  // Defined without DefineCommands, so that asking leaves no entry in the call log.
  target.Define("isPermissionsGranted", [](Arguments) { return LocalNotifications::permissionGranted; });
}

}  // namespace

engine::CallLog& NativePlugin::calls() {
  static engine::CallLog log;
  return log;
}

void NativePlugin::RuntimeInitialize() {
  calls();  // its buffers are made now rather than by the first vibration of a race
  DefineCommands(_Alert::Android::class_, {"Show"}, Visible::Yes);
  DefineCommands(_Media::Android::class_,
                 {"openReview", "openStore", "openApplication", "openTwitter", "openFacebook",
                  "openInstagram", "openYoutube", "openLink"},
                 Visible::Yes);
  DefineCommands(_Prompt::Android::class_, {"Show"}, Visible::Yes, &AnswerPrompt);
  DefineCommands(_Share::Android::class_, {"shareText", "sharePicture", "sharePictureWithText"}, Visible::Yes,
                 &AnswerShare);
  DefineCommands(_Vibration::Android::class_, {"vibrate"}, Visible::No);
  _Internal::Android::class_.Define("getBuildNumber", [](Arguments) { return Build::GetInfo().number; });
  // The field is read at each call, so changing it takes effect at the next question.
  _Music::Android::class_.Define("isAvailable", [](Arguments) { return musicAvailable; });
  _Vibration::Android::class_.Define("isAvailable", [](Arguments) { return vibrationAvailable; });
  DefineNotifications();
}

}  // namespace Velora::Packages::Desktop
