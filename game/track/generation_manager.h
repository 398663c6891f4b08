#pragma once

#include <memory>
#include <vector>

#include "framework/core/static_class.h"
#include "game/track/generation_type.h"

namespace Velora::Application::Entities {
class Generator;
}

namespace Velora::Application::Managers {

// Keeps the track built ahead of the camera and cleared behind it.
class GenerationManager : public StaticClass<GenerationManager> {
 public:
  using GenerationType = Managers::GenerationType;

  static constexpr float generationStartZ = -20;
  static constexpr float pickupsFloatHeight = 0.606f;

  // Where the next chunk starts.
  VELORA_STATIC_FIELD(generationPointZ, float)
  // The sum of the world shifts since the last reset.
  VELORA_STATIC_FIELD(shiftBackDistance, float)
  // The current location's families, in the order of its settings. No two have the same road.
  VELORA_STATIC_FIELD(types, std::vector<GenerationType>)
  // The family of the last road placed.
  VELORA_STATIC_FIELD(type, GenerationType)
  // Clear while the next reset is to keep the track.
  VELORA_STATIC_FIELD(resetGeneration, bool)
  VELORA_STATIC_FIELD(locationShouldChange, bool)
  // Road, decoration, content, finish, following trains.
  static std::vector<std::unique_ptr<Entities::Generator>>& generators();

  static float distance();
  static float rampsNearBordersRestrictedDistance();

  static void UpdateGeneration();
  static bool IsPointNearBorder() { return IsPointNearBorder(generationPointZ()); }
  static bool IsPointNearBorder(float posZ);
  // The roads allowed at the generation point. The next call reuses the list.
  static const PresetList& GetAllRoads();
  // Throws std::out_of_range for a road of no family.
  static const GenerationType& GetType(const PresetInfo& road);
  static const GenerationType& GetCurrentType() { return type(); }
  static void SetCurrentType(const GenerationType& current) { type() = current; }
  static bool IsLocationShouldChange() { return locationShouldChange(); }

 private:
  friend StaticClass;
  static void StaticInit();
  static void InitializeTypes();
  static void InitializeGenerators();

  static void OnReset();
  static void PrepareChunks();
  static void OnPostReset() { UpdateGeneration(); }
  static void OnFinishState();
  static void OnLocationChanged() { locationShouldChange() = true; }
  static void OnWorldShiftBackBy(float amount);
  static void OnUpdate();
};

}  // namespace Velora::Application::Managers
