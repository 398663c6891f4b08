/*
 * Serves materials as a list or by name from one store, which StaticInit fills from a folder. A
 * getter must call EnsureInit before it touches the store.
 */
#include "framework/managers/materials_manager.h"

#include "framework/managers/named_assets.h"

namespace Velora::Managers {

namespace {
NamedAssets<engine::Material> materials("Material");
}

void MaterialsManager::StaticInit() { materials.Load(materialsFolderName); }

const std::vector<std::shared_ptr<engine::Material>>& MaterialsManager::GetMaterials() {
  EnsureInit();
  return materials.All();
}

std::shared_ptr<engine::Material> MaterialsManager::GetMaterialByName(std::string_view name) {
  EnsureInit();
  return materials.Get(name);
}

}  // namespace Velora::Managers
