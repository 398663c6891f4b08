/*
 * Hands the title and message to the message box slot through CallNative.
 */
#include "framework/services/alert.h"

#include "framework/services/validated_call.h"

namespace Velora {

void Alert::Show(std::string_view title, std::string_view message) { CallNative(show, title, message); }

}  // namespace Velora
