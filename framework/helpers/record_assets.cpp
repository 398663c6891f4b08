#include <map>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"
#include "framework/core/module.h"
#include "framework/helpers/json.h"
#include "framework/helpers/yaml.h"
#include "framework/settings/base_settings.h"

namespace Velora::Records {
namespace {

constexpr std::string_view kClassKey = "class";

struct LoadedAssets {
  std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> byPath;
};

Document ParseAssetFile(const engine::TextAsset& text, std::string_view path) {
  const std::string source = SourceName(text, path);
  return source.ends_with(".json") ? Json::Parse(text.text, source) : Yaml::Parse(text.text, source);
}

const AssetClass& ClassOf(const Cursor& root, const AssetClass* unnamed) {
  const Value* line = root.value.Find(kClassKey);
  if (!line) {
    if (!unnamed) root.Fail("a settings asset needs a \"class:\" line");
    return *unnamed;
  }
  const AssetClass* named = FindSettingsClass(line->text);
  if (!named) root.Fail("\"" + line->text + "\" is not a known settings class");
  return *named;
}

}  // namespace

const AssetClass* FindSettingsClass(std::string_view fullName) {
  for (const Module& module : Modules::Loaded()) {
    for (const AssetClass& candidate : module.settingsClasses) {
      if (engine::FullName(*candidate.type) == fullName) return &candidate;
    }
  }
  return nullptr;
}

std::shared_ptr<engine::Asset> LoadAnyAsset(std::string_view path, const AssetClass* unnamed) {
  // Held for good: an asset's identity is used as a key, and settings assets listen to the bus.
  auto& loaded = engine::Immortal<LoadedAssets>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  auto asset = engine::Resources::Load<engine::Asset>(path);
  if (!asset) return nullptr;
  if (const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset)) {
    const Document document = ParseAssetFile(*text, path);
    const AssetClass& assetClass = ClassOf(document.Root(), unnamed);
    asset = assetClass.make();
    asset->name = engine::LastSegment(path);
    assetClass.read(document.Root(), *asset);
  }
  loaded.emplace(path, asset);
  if (auto* settings = dynamic_cast<Settings::BaseSettings*>(asset.get())) settings->OnEnable();
  return asset;
}

}  // namespace Velora::Records
