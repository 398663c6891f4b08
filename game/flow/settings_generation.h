#pragma once

#include <vector>

#include "framework/settings/base_settings.h"
#include "game/track/generation_type.h"

namespace Velora::Application::Settings {

// One location. Its display name is the asset's `name`.
class GenerationSettings : public Velora::Settings::BaseSettings {
 public:
  int location = 0;  // a Location::Type
  int index = 0;     // the place in the chain of locations
  int coinsToPass = 0;
  std::vector<Managers::GenerationType> data;
  VELORA_FIELDS(location, index, name, coinsToPass, data)
};

}  // namespace Velora::Application::Settings
