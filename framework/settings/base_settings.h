#pragma once

#include <string_view>

#include "framework/helpers/record.h"

namespace Velora::Settings {

// Base of the settings assets: YAML files whose `class:` line gives the full name of a class listed in some
// module's `settingsClasses`.
class BaseSettings : public engine::Asset {
 public:
  static constexpr bool kNamesItsClass = true;
  VELORA_FIELDS()

  // Overwrites the fields that the JSON text names. A text that does not fit changes nothing.
  void FromJsonOverwrite(std::string_view parameters);

  // Runs once, when the asset has been loaded. A loaded asset lives as long as the process.
  virtual void OnEnable() {}
};

}  // namespace Velora::Settings
