/*
 * Declares shared access to engine::Material objects, as one list or singly by name, with set-up
 * left to a private StaticInit.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "framework/core/static_class.h"

namespace Velora::Managers {

class MaterialsManager : public StaticClass<MaterialsManager> {
 public:
  static constexpr const char* materialsFolderName = "Materials";

  static const std::vector<std::shared_ptr<engine::Material>>& GetMaterials();
  // Throws std::out_of_range for an unknown name.
  static std::shared_ptr<engine::Material> GetMaterialByName(std::string_view name);

 private:
  // StaticInit is private, so the base class needs this friendship to call it.
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Managers
