/*
 * Describes the parts that bikes and riders are assembled from, as lists of meshes, textures,
 * colours and names. Position in a list is the identity of an item, so order matters as much as
 * content.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/base_settings.h"

namespace engine {
// Forward declarations are enough here, because the classes below only hold shared pointers to
// these types.
class Mesh;
class Texture;
}  // namespace engine

namespace Velora::Application::Settings {

// What bikes are put together from. Saves hold indexes into these lists: only ever append to them.
class ItemsSettings : public Velora::Settings::BaseSettings {
 public:
  struct BikePartData {
    // False by default, so a new part has to opt in to random choice.
    bool isIncludedInRandom = false;
    std::shared_ptr<engine::Mesh> mesh;
    VELORA_FIELDS(isIncludedInRandom, mesh)
  };

  // If the first entry were removed, a saved index of 2 would land on what used to be entry 3.
  std::vector<BikePartData> frames;
  std::vector<BikePartData> wheels;
  std::vector<BikePartData> handlebars;
  std::vector<Rgba> frameColors;
  std::vector<std::string> bikeNames;
  std::vector<std::string> mythicBikeNames;
  std::vector<std::string> duelBikeNames;
  VELORA_FIELDS(frames, wheels, handlebars, frameColors, bikeNames, mythicBikeNames, duelBikeNames)
};

// What riders wear. Saves hold indexes into these lists too.
class CloakroomSettings : public Velora::Settings::BaseSettings {
 public:
  using Textures = std::vector<std::shared_ptr<engine::Texture>>;

  struct HelmetPartData {
    std::shared_ptr<engine::Mesh> mesh;
    // Each helmet part carries its own position, unlike bike parts, which have a mesh alone.
    Vector3 helmetPosition;
    VELORA_FIELDS(mesh, helmetPosition)
  };

  Textures skinTones;
  Textures topClothCollection;
  Textures bottomClothCollection;
  Textures helmetTextures;
  std::shared_ptr<engine::Texture> specialHelmetTexture;
  std::vector<HelmetPartData> helmetBodies;
  std::vector<HelmetPartData> helmetJaws;
  std::vector<HelmetPartData> helmetVisors;
  std::vector<HelmetPartData> specialHelmets;

  VELORA_FIELDS(skinTones, topClothCollection, bottomClothCollection, helmetTextures, specialHelmetTexture,
                helmetBodies, helmetJaws, helmetVisors, specialHelmets)
};

}  // namespace Velora::Application::Settings
