#include "framework/settings/application.h"

#include "framework/core/events.h"

namespace Velora::Settings::Application {

void Application::OnEnable() {
  Events::RemoteParametersReceived += Bind<&Application::OnRemoteParametersReceived>(this);
}

}  // namespace Velora::Settings::Application
