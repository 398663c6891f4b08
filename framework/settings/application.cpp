/*
 * Subscribes the settings asset to remote parameters when it is enabled, keeping the connection as
 * a member.
 */
#include "framework/settings/application.h"

#include "framework/core/events.h"

namespace Velora::Settings::Application {

void Application::OnEnable() {
  remoteParametersSubscription =
      Events::RemoteParametersReceived.Connect(Bind<&Application::OnRemoteParametersReceived>(this));
}

}  // namespace Velora::Settings::Application
