/*
 * Resolves a record's meshes on demand and lets them go again. The two mesh getters call
 * LoadMeshes, which looks up the missing meshes by folder and name and then sets a flag that makes
 * later calls return at once. UnloadMeshes clears that flag, so the next getter resolves again.
 */
#include "game/track/preset_info.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace Velora::Application {

namespace {

void Resolve(PresetInfo::MeshInfo& info) {
  if (info.mesh) return;
  std::shared_ptr<engine::Mesh> found;
  // The search goes on after a match, since a second mesh of the same name would otherwise go
  // unnoticed.
  for (auto& mesh : engine::Resources::LoadAll<engine::Mesh>(info.meshPath)) {
    if (mesh->name != info.meshName) continue;
    if (found) {
      throw std::runtime_error("\"" + info.meshPath + "\" holds several meshes named \"" + info.meshName +
                               "\"");
    }
    found = std::move(mesh);
  }
  // Assigned only after the whole folder has been searched, so an entry whose lookup throws stays
  // unresolved.
  info.mesh = std::move(found);
}

}  // namespace

PresetInfo::TransformInfo::TransformInfo(const engine::Transform& transform)
    : position(transform.position()),
      rotation(transform.rotation()),
      scale(transform.lossyScale()),
      layer(transform.gameObject().layer()),
      tag(transform.gameObject().tag()) {}

PresetInfo::BoxColliderInfo::BoxColliderInfo(const engine::Transform& transform,
                                             const engine::BoxCollider& boxCollider)
    : transformInfo(transform),
      center(boxCollider.center()),
      size(boxCollider.size()),
      isTrigger(boxCollider.isTrigger()) {}

void PresetInfo::LoadMeshes() {
  if (isMeshesLoaded) return;
  // Meshes are looked up long after the file was read, so its errors name the file and the entry.
  const auto resolveAll = [this](std::vector<MeshInfo>& list, const char* listName) {
    for (size_t i = 0; i < list.size(); ++i) {
      try {
        Resolve(list[i]);
      } catch (const std::exception& error) {
        // The third collider mesh, for instance, is reported as "meshCollidersInfo[2]: " followed
        // by the error.
        const std::string entry = std::string(listName) + '[' + std::to_string(i) + "]: ";
        throw std::runtime_error(Records::NameSource(Records::SourceOf(*this), entry + error.what()));
      }
    }
  };
  resolveAll(meshesInfo, "meshesInfo");
  resolveAll(meshCollidersInfo, "meshCollidersInfo");
  // Not reached when an entry throws. The next call then tries again, and Resolve skips the
  // entries that already have their mesh.
  isMeshesLoaded = true;
}

void PresetInfo::UnloadMeshes() {
  // Collider meshes stay in place, and the next LoadMeshes passes over them.
  for (MeshInfo& info : meshesInfo) info.mesh.reset();
  isMeshesLoaded = false;
}

// Copies the whole record and then puts this one's own name and flag back, so a field added to the
// class later is carried over without a change here.
void PresetInfo::CopyInfoFrom(const PresetInfo& reference) {
  PresetInfo copy = reference;
  copy.name = name;
  copy.isMeshesLoaded = isMeshesLoaded;
  *this = std::move(copy);
}

const std::vector<PresetInfo::MeshInfo>& PresetInfo::GetAllMeshesInfo() {
  LoadMeshes();
  return meshesInfo;
}

const std::vector<PresetInfo::MeshInfo>& PresetInfo::GetAllMeshCollidersInfo() {
  LoadMeshes();
  return meshCollidersInfo;
}

}  // namespace Velora::Application
