#pragma once

#include <memory>

#include "framework/core/engine_types.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace Velora::Application::Managers {

// The helmet of one cloakroom cell. The indexes point into the cloakroom settings.
struct HelmetData {
  enum class HelmetType { Default = 0, Special = 1 };  // assembled from parts, or one whole piece

  HelmetData() = default;
  // Loads the cell's saved helmet, and reserves its texture or special model unless that is 0.
  HelmetData(int cell, HelmetType type);

  void Load(int index);
  void Save(int index) const;
  // Both also reserve and save.
  void SetDefaultHelmet(int body, int jaw, int visor, int texture);
  void SetSpecialHelmet(int body);

  bool IsSpecial() const { return helmetType == HelmetType::Special; }
  // The three meshes share one space: the origin is the middle of the head, which faces +z.
  std::shared_ptr<engine::Mesh> GetHelmetMeshBody() const;
  // Null for a special helmet.
  std::shared_ptr<engine::Mesh> GetHelmetMeshJaw() const;
  std::shared_ptr<engine::Mesh> GetHelmetMeshVisor() const;
  const std::shared_ptr<engine::Texture>& GetHelmetTexture() const;
  // Where the body goes in a preview.
  Vector3 GetHelmetPosition() const;

  bool operator==(const HelmetData&) const = default;

  HelmetType helmetType = HelmetType::Default;
  int cellIndex = 0;
  int helmetBodyIndex = 0;  // for a special helmet: into `specialHelmets`
  int helmetJawIndex = 0;
  int helmetVisorIndex = 0;
  int helmetTextureIndex = 0;

 private:
  void SetAndSave(int body, int jaw, int visor, int texture);
};

}  // namespace Velora::Application::Managers
