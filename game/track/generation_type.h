#pragma once

#include <memory>

#include "game/track/preset_info.h"

namespace Velora::Application::Managers {

// A road with the decorations and contents that may go with it.
struct GenerationType {
  // The meshes of every record of the family.
  void LoadAll() const;
  void UnloadAll() const;

  std::shared_ptr<PresetInfo> road;
  PresetList decorations;
  PresetList contents;
  PresetList contentsAllowedNearBorders;  // rebuilt at start-up
  VELORA_FIELDS(road, decorations, contents, contentsAllowedNearBorders)
};

}  // namespace Velora::Application::Managers
