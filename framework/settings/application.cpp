#include "framework/settings/application.h"

#include "framework/core/events.h"

namespace Velora::Settings::Application {

void Application::OnEnable() {
  Events::RemoteParametersReceived += {this, &Application::OnRemoteParametersReceived};
}

}  // namespace Velora::Settings::Application
