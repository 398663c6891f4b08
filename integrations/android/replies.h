#pragma once

#include <string_view>

#include "engine/platform/messages.h"
#include "framework/entities/base.h"

namespace Velora::Packages::Android {

// Base of the components that the native plugin answers to. A message or parameter that one does not know
// is ignored.
class ReplyReceiver : public Entities::Base, public engine::MessageReceiver {
 public:
  void OnAwake() override { HideInHierarchy(); }

 protected:
  // Of a parameter split at "|"; empty beyond the last part.
  static std::string_view Field(std::string_view parameter, int index);
};

// On the object "events": turns the privacy, promotion, share and prompt replies into the framework's events.
class Replies final : public ReplyReceiver {
 public:
  // For the phase after the first scene. Only a start from the first scene gets the object.
  static void RuntimeInitialize();

  void OnMessage(std::string_view message, std::string_view parameter) override;

 private:
  static void OnPrivacy(std::string_view parameter);
  static void OnPromotion(std::string_view parameter);
  static void OnShare(std::string_view parameter);
  static void OnPromptResponse(std::string_view parameter);
};

}  // namespace Velora::Packages::Android
