#pragma once

#include <string>

#include "framework/core/event.h"
#include "framework/settings/base_settings.h"

namespace Velora::Settings::Application {

// Base of the game's application settings, which remote parameters may overwrite.
class Application : public BaseSettings {
 public:
  void OnEnable() override;

 private:
  void OnRemoteParametersReceived(std::string parameters) { FromJsonOverwrite(parameters); }

  Connection remoteParametersSubscription;  // ends with the asset
};

}  // namespace Velora::Settings::Application
