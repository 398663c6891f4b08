#include "framework/settings/base_settings.h"

#include "engine/core/type_name.h"
#include "framework/helpers/json.h"

namespace Velora::Settings {

void BaseSettings::FromJsonOverwrite(std::string_view parameters) {
  const std::string className = engine::FullName(typeid(*this));
  const Records::AssetClass* assetClass = Records::FindSettingsClass(className);
  if (!assetClass) throw Records::Error("\"" + className + "\" is not a known settings class");

  const Records::Document document = Json::Parse(parameters, "Parameters for " + name);
  // A trial on a blank asset first, so that a bad value cannot leave this one half overwritten.
  assetClass->read(document.Root(), *assetClass->make());
  assetClass->read(document.Root(), *this);
}

}  // namespace Velora::Settings
