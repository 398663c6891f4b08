#include "framework/services/build.h"

#include "framework/helpers/yaml.h"

namespace Velora {

void Build::StaticInit() {
  // The game runs without the record; only those who ask for it fail.
  if (!engine::Resources::Load<engine::TextAsset>(infoFilePath)) return;
  info() = Yaml::DeserializeFile<std::optional<Info>>(infoFilePath);
}

const Build::Info& Build::GetInfo() {
  if (!info()) {
    throw Exceptions::Exception(
        "Build info is only available when you build with Velora Continues Integration.");
  }
  return *info();
}

}  // namespace Velora
