#include "framework/services/prompt.h"

#include "framework/services/validated_call.h"

namespace Velora {

Prompt::Answer Prompt::Show(std::string_view title, std::string_view message, std::string_view placeholder) {
  isResponded = false;
  // Copied first: the previous answer is a natural placeholder.
  const std::string ownTitle(title), ownMessage(message), ownPlaceholder(placeholder);
  response.clear();
  return CallNative(show, ownTitle, ownMessage, ownPlaceholder);
}

void Prompt::OnResponse(std::string_view text) {
  isResponded = true;
  response = text;
}

}  // namespace Velora
