/*
 * Decides what each kind of generator adds when the track grows. The road draws from the roads
 * allowed at the point and makes its family the current one, and decoration and content then draw
 * from that family. The road therefore has to handle a generate request before them, and the point
 * may move on only after all have placed their items.
 */
#include <stdexcept>

#include "game/flow/settings_manager.h"
#include "game/flow/utils.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/generation_manager.h"
#include "game/track/generator.h"
#include "game/track/traffic.h"

namespace Velora::Application::Entities {

using Managers::GenerationManager;
using Managers::LevelsManager;
using Managers::SettingsManager;
using Velora::Managers::PoolsManager;

void GeneratorRoad::OnGenerationUpdateRequest() {
  GenerationManager::generationPointZ() += roadSegmentLength;
}

void GeneratorRoad::LoadTutorial() { tutorialPresets = SettingsManager::settings().roads; }

void GeneratorRoad::GenerateRegular() {
  const PresetList& roads = GenerationManager::GetAllRoads();
  // Without a new road the current family would still be that of the road before, and the other
  // kinds would draw from it.
  if (roads.empty()) throw std::runtime_error("The location has no road that is allowed at this point");
  PlaceItem(roads).Combine();
  UpdateGenerator();
}

void GeneratorRoad::UpdateGenerator() {
  const PresetInfo& road = engine::NotNull(latestGeneratedPreset, "The latest road");
  GenerationManager::SetCurrentType(GenerationManager::GetType(road));
}

void GeneratorDecoration::LoadTutorial() { tutorialPresets = SettingsManager::settings().decorations; }

void GeneratorDecoration::GenerateRegular() {
  const PresetList& decorations = GenerationManager::GetCurrentType().decorations;
  if (!decorations.empty()) PlaceItem(decorations).Combine();
}

void GeneratorContent::OnGenerationGenerateRequest() {
  const float z = GenerationManager::generationPointZ();
  const float start = GetGenerationStartEpsilon();
  const float length = LevelsManager::GetLevelLength();
  // The stretch past the finish is the next level's start.
  const bool aroundFinish = length - GetGenerationFinishEpsilon() < z && z < length + start;
  if (z >= start && !aroundFinish) GenerateRegular();
}

void GeneratorContent::LoadTutorial() { tutorialPresets = SettingsManager::settings().contents; }

void GeneratorContent::GenerateRegular() {
  const auto& family = GenerationManager::GetCurrentType();
  const PresetList& contents =
      GenerationManager::IsPointNearBorder() ? family.contentsAllowedNearBorders : family.contents;
  // An empty list leaves the chunk bare, and in the tutorial it also leaves the next record
  // waiting, as GenerateItem is not reached.
  if (!contents.empty()) PlaceItem(contents);
}

PresetConstructor& GeneratorContent::GenerateItem(const PresetList& items) {
  // A tutorial record is used whatever the family's list holds; once they run out, the draw takes
  // over.
  PresetConstructor* lesson = LevelsManager::isTutorial() ? GenerateTutorialItem() : nullptr;
  return lesson ? *lesson : Generator::GenerateItem(items);
}

float GeneratorContent::GetGenerationStartEpsilon() const {
  return LevelsManager::isTutorial() ? tutorialGenerationStartEpsilon
                                     : SettingsManager::settings().generationContentStartEpsilon;
}

float GeneratorContent::GetGenerationFinishEpsilon() const {
  return LevelsManager::isTutorial() ? tutorialGenerationFinishEpsilon
                                     : SettingsManager::settings().generationContentFinishEpsilon;
}

void GeneratorFinish::OnGenerationGenerateRequest() {
  if (generated) return;
  const float length = LevelsManager::GetLevelLength();
  if (GenerationManager::generationPointZ() < length - SettingsManager::settings().generationFinishEpsilon)
    return;
  // Holds until the next reset, so one race gets one finish. It stands at the level's length and
  // not at the generation point.
  generated = true;
  auto& finish = PoolsManager::CreateElement<GenerationItemFinish>();
  finish.SetPositionZ(length);
  finish.Combine();
  generatedItems.push_back(&finish);
}

void GeneratorFinish::ClearItems() {
  // Measured from the finish's position, without adding its size as the base class does.
  ClearBehindCamera([](const Node& item) { return item.GetPositionZ(); });
}

bool GeneratorFollowingTrains::IsOn() {
  return Managers::LocationsManager::GetCurrentLocation().GetType() == Managers::Location::Type::Beach;
}

void GeneratorFollowingTrains::OnGenerationGenerateRequest() {
  if (!IsOn()) return;
  // In generation distances: far enough back to be behind the camera.
  constexpr float kOvertakingStart = 1.5f;
  auto& train = PoolsManager::CreateElement<TrainFollowing>();
  const int side = Utils::Chance(50);
  // The z of the chosen member is overwritten on each request, so just its x and y last. With the
  // point at 300 and a generation distance of 100, a left train starts at 150 and a right one at
  // 300.
  Vector3& spawnPoint = side > 0 ? leftSpawnPoint : rightSpawnPoint;
  spawnPoint.z = GenerationManager::generationPointZ();
  if (side > 0) spawnPoint.z -= kOvertakingStart * GenerationManager::distance();
  train.SetPosition(spawnPoint);
  train.StartFollowingMovement(side);
  generatedItems.push_back(&train);
}

}  // namespace Velora::Application::Entities
