/*
 * Loads record assets and keeps them for the life of the program. LoadAnyAsset answers from a map
 * by path; on a miss it fetches the resource and, if that is a text, parses it, picks a class,
 * makes the object and reads the fields into it. Settings assets are enabled last, once they are
 * filled and stored. SourceOf later finds the file of an asset by its address.
 */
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
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> byPath;
  std::map<const engine::Asset*, std::string> sources;  // of those read from a text
};

Document ParseAssetFile(const engine::TextAsset& text, std::string_view path) {
  const std::string source = SourceName(text, path);
  // JSON is chosen by the ending of the source name; anything else is parsed as YAML.
  return source.ends_with(".json") ? Json::Parse(text.text, source) : Yaml::Parse(text.text, source);
}

// Whatever fails while an asset is filled or enabled is the fault of its file, so the file is named.
template <class Step>
void InFile(const std::string& source, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    throw Error(NameSource(source, error.what()));
  }
}

const AssetClass& ClassOf(const Cursor& root, const AssetClass* unnamed) {
  const Value* line = root.value.Find(kClassKey);
  if (!line) {
    if (!unnamed) root.Fail("a settings asset needs a \"class:\" line");
    return *unnamed;
  }
  // A class line wins over `unnamed`, so the result need not be the type the caller asked for. The
  // cast in LoadAsset turns a mismatch into null.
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
  // A miss is not stored, so the next call looks the path up again.
  if (!asset) return nullptr;
  std::string source;
  if (const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset)) {
    const Document document = ParseAssetFile(*text, path);
    const AssetClass& assetClass = ClassOf(document.Root(), unnamed);
    asset = assetClass.make();
    asset->name = engine::LastSegment(path);
    // Stays empty for a resource that is no text; it then gets no entry in `sources`, and SourceOf
    // falls back to the asset's name.
    source = document.source;
    InFile(source, [&] { assetClass.read(document.Root(), *asset); });
  }
  // Stored after reading, so a file that fails to read is tried afresh next time, but before
  // OnEnable, so that a load of the same path from there finds this object.
  loaded.emplace(path, asset);
  if (!source.empty()) engine::Immortal<LoadedAssets>().sources.emplace(asset.get(), source);
  if (auto* settings = dynamic_cast<Settings::BaseSettings*>(asset.get())) {
    InFile(source.empty() ? std::string(path) : source, [&] { settings->OnEnable(); });
  }
  return asset;
}

std::string SourceOf(const engine::Asset& asset) {
  const auto& sources = engine::Immortal<LoadedAssets>().sources;
  const auto found = sources.find(&asset);
  return found != sources.end() ? found->second : asset.name;
}

}  // namespace Velora::Records
