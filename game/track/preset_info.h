#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/helpers/record.h"

namespace engine {
class Material;
class Mesh;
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
