#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/helpers/record.h"

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace Velora::Application {

// The content of one chunk of track, in the chunk's local space. Each file is read once, so that the
// object's identity can serve as a key.
class PresetInfo : public engine::Asset {
 public:
  struct PRInfo {
    Vector3 position;
    Quaternion rotation;
    VELORA_FIELDS(position, rotation)
  };

  struct TransformInfo {
    TransformInfo() = default;
    // For authoring: the world pose, layer and tag of an object in a chunk that stands at the origin.
    explicit TransformInfo(const engine::Transform& transform);

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    int layer = 0;
    std::string tag;  // empty means untagged
    VELORA_FIELDS(position, rotation, scale, layer, tag)
  };

  struct MeshInfo {
    TransformInfo transformInfo;
    std::shared_ptr<engine::Mesh> mesh;  // resolved at run time from meshPath and meshName
    std::shared_ptr<engine::Material> material;
    std::string meshName;
    std::string meshPath;  // a resource folder
    VELORA_FIELDS(transformInfo, mesh, material, meshName, meshPath)
  };

  struct BoxColliderInfo {
    BoxColliderInfo() = default;
    BoxColliderInfo(const engine::Transform& transform, const engine::BoxCollider& boxCollider);

    TransformInfo transformInfo;
    Vector3 center;
    Vector3 size;
    bool isTrigger = false;
    VELORA_FIELDS(transformInfo, center, size, isTrigger)
  };

  struct BoxPresetInfo {
    PRInfo parentInfo;
    std::vector<PRInfo> boxesInfo;  // relative to the stack
    VELORA_FIELDS(parentInfo, boxesInfo)
  };

  struct GemInfo {
    PRInfo prInfo;
    bool isMultipleReward = false;
    VELORA_FIELDS(prInfo, isMultipleReward)
  };

  // Resolves the missing meshes of both mesh lists, unless the record is loaded already. A name that its
  // folder does not hold stays without a mesh; one that it holds twice throws.
  void LoadMeshes();
  // Lets go of the render meshes. Chunks that still show one keep it alive.
  void UnloadMeshes();
  // Everything but `isMeshesLoaded`.
  void CopyInfoFrom(const PresetInfo& reference);

  // These two load the meshes first.
  const std::vector<MeshInfo>& GetAllMeshesInfo();
  const std::vector<MeshInfo>& GetAllMeshCollidersInfo();
  const std::vector<BoxColliderInfo>& GetAllBoxCollidersInfo() const { return boxCollidersInfo; }
  const std::vector<BoxPresetInfo>& GetAllBoxPresetInfo() const { return boxPresetsInfo; }
  const std::vector<PRInfo>& GetAllBarriersInfo() const { return barriersInfo; }
  const std::vector<PRInfo>& GetAllBarrelsInfo() const { return barrelsInfo; }
  const std::vector<PRInfo>& GetAllCoinsInfo() const { return coinsInfo; }
  const std::vector<GemInfo>& GetAllGemsInfo() const { return gemsInfo; }
  const std::vector<PRInfo>& GetAllCarSpawnersInfo() const { return carSpawnersInfo; }
  const std::vector<PRInfo>& GetAllTrainSpawnersInfo() const { return trainSpawnersInfo; }

  std::vector<MeshInfo> meshesInfo;
  std::vector<MeshInfo> meshCollidersInfo;
  std::vector<BoxColliderInfo> boxCollidersInfo;
  std::vector<BoxPresetInfo> boxPresetsInfo;
  std::vector<PRInfo> barriersInfo;
  std::vector<PRInfo> barrelsInfo;
  std::vector<PRInfo> coinsInfo;
  std::vector<GemInfo> gemsInfo;
  std::vector<PRInfo> carSpawnersInfo;
  std::vector<PRInfo> trainSpawnersInfo;
  float spawnChance = 0;  // percent
  bool isNotSpawnedNearStartAndFinish = false;

  VELORA_FIELDS(meshesInfo, meshCollidersInfo, boxCollidersInfo, boxPresetsInfo, barriersInfo, barrelsInfo,
                coinsInfo, gemsInfo, carSpawnersInfo, trainSpawnersInfo, spawnChance,
                isNotSpawnedNearStartAndFinish)

  bool isMeshesLoaded = false;  // run-time state, never read from the file
};

using PresetList = std::vector<std::shared_ptr<PresetInfo>>;

}  // namespace Velora::Application
