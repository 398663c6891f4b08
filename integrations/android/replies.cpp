/*
 * Turns a native message, a name plus a text parameter, into calls on the framework's events or on
 * the prompt service. OnMessage picks the handler by the message name, and the handler compares
 * the parameter, or its first part, with the answers it knows. Nothing is kept between messages,
 * so each one is handled by itself.
 */
#include "integrations/android/replies.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/services/prompt.h"

namespace Velora::Packages::Android {
namespace {

// Only `text` is lowered, so `lowerCase` must already be in lower case. Taking its bytes as
// unsigned char keeps std::tolower defined for values above 127.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

// Drops one leading part per step: for "Showed|True", index 1 removes "Showed|" and gives "True",
// while index 2 finds no second separator and gives an empty view. The result points into the
// caller's characters and must not outlive them.
std::string_view ReplyReceiver::Field(std::string_view parameter, int index) {
  for (; index > 0; --index) {
    const size_t separator = parameter.find('|');
    if (separator == std::string_view::npos) return {};
    parameter.remove_prefix(separator + 1);
  }
  return parameter.substr(0, parameter.find('|'));
}

void Replies::RuntimeInitialize() {
  if (!Directors::Director::IsDefaultInitNeeded()) return;
  engine::GameObject::Create(Events::instanceName).AddComponent<Replies>();
}

void Replies::OnMessage(std::string_view message, std::string_view parameter) {
  if (message == "OnPrivacy") OnPrivacy(parameter);
  if (message == "OnPromotion") OnPromotion(parameter);
  if (message == "OnShare") OnShare(parameter);
  if (message == "OnPromptResponse") OnPromptResponse(parameter);
}

void Replies::OnPrivacy(std::string_view parameter) {
  const std::string_view answer = Field(parameter, 0);
  if (answer == "Accepted") Events::PrivacyAccepted.Call();
  if (answer == "Rejected") Events::PrivacyRejected.Call();
}

void Replies::OnPromotion(std::string_view parameter) {
  const std::string_view outcome = Field(parameter, 0);
  if (outcome == "Hidden") Events::PromotionHidden.Call();
  if (outcome == "Failed") Events::PromotionFailed.Call();
  // Only "Showed" carries a flag in its second part. A flag that is neither true nor false raises
  // no event.
  if (outcome != "Showed") return;
  const std::string_view flag = Field(parameter, 1);
  if (EqualsIgnoringCase(flag, "true")) Events::PromotionShowed.Call(true);
  if (EqualsIgnoringCase(flag, "false")) Events::PromotionShowed.Call(false);
}

void Replies::OnShare(std::string_view parameter) {
  if (parameter == "Succeed") Events::ShareSucceed.Call();
  if (parameter == "Failed") Events::ShareFailed.Call();
  if (parameter == "Cancelled") Events::ShareCancelled.Call();
}

// Passed on whole, so a "|" in the user's answer is not taken for a separator.
void Replies::OnPromptResponse(std::string_view parameter) { Prompt::OnResponse(parameter); }

}  // namespace Velora::Packages::Android
