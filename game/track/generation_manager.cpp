#include "game/track/generation_manager.h"

#include <stdexcept>

#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/generator.h"

namespace Velora::Application::Managers {

namespace {

const GenerationType* FindFamily(const PresetInfo* road) {
  for (const GenerationType& family : GenerationManager::types()) {
    if (family.road.get() == road) return &family;
  }
  return nullptr;
}

}  // namespace

void GenerationManager::StaticInit() {
  resetGeneration() = true;
  Velora::Events::Reset += &OnReset;
  Velora::Events::PostReset += &OnPostReset;
  Events::FinishState += &OnFinishState;
  Events::LocationChanged += &OnLocationChanged;
  Events::WorldShiftBackBy += &OnWorldShiftBackBy;
  Velora::Events::Update += &OnUpdate;
  InitializeTypes();
  InitializeGenerators();
}

void GenerationManager::InitializeTypes() {
  const auto& location =
      engine::NotNull(LocationsManager::GetCurrentLocation().GetSettings(), "The location's settings");
  for (GenerationType family : location.data) {
    family.contentsAllowedNearBorders.clear();
    family.LoadAll();
    if (FindFamily(family.road.get())) {
      throw std::invalid_argument("Two families of " + location.name + " have the road \"" +
                                  family.road->name + "\"");
    }
    for (const auto& content : family.contents) {
      if (!content->isNotSpawnedNearStartAndFinish) family.contentsAllowedNearBorders.push_back(content);
    }
    types().push_back(std::move(family));
  }
}

void GenerationManager::InitializeGenerators() {
  generators().push_back(std::make_unique<Entities::GeneratorRoad>());
  generators().push_back(std::make_unique<Entities::GeneratorDecoration>());
  generators().push_back(std::make_unique<Entities::GeneratorContent>());
  generators().push_back(std::make_unique<Entities::GeneratorFinish>());
  generators().push_back(std::make_unique<Entities::GeneratorFollowingTrains>());
}

std::vector<std::unique_ptr<Entities::Generator>>& GenerationManager::generators() {
  EnsureInit();
  static std::vector<std::unique_ptr<Entities::Generator>> all;
  return all;
}

float GenerationManager::distance() {
  EnsureInit();
  return SettingsManager::settings().generationDistance;
}

float GenerationManager::rampsNearBordersRestrictedDistance() {
  EnsureInit();
  return SettingsManager::settings().generationBordersRestrictedDistance;
}

void GenerationManager::UpdateGeneration() {
  const float ahead = distance();
  const auto& camera = engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera");
  while (generationPointZ() < camera.GetPositionZ() + ahead) {
    Events::GenerationGenerateRequest.Call();
    Events::GenerationUpdateRequest.Call();
  }
  Events::GenerationClearRequest.Call();
}

bool GenerationManager::IsPointNearBorder(float posZ) {
  const float border = rampsNearBordersRestrictedDistance();
  return posZ < border || posZ > LevelsManager::GetLevelLength() - border;
}

const PresetList& GenerationManager::GetAllRoads() {
  static PresetList roads;
  roads.clear();
  const bool nearBorder = IsPointNearBorder();
  for (const GenerationType& family : types()) {
    if (!nearBorder || !family.road->isNotSpawnedNearStartAndFinish) roads.push_back(family.road);
  }
  return roads;
}

const GenerationType& GenerationManager::GetType(const PresetInfo& road) {
  const GenerationType* family = FindFamily(&road);
  if (!family) throw std::out_of_range("\"" + road.name + "\" is not a road of the current location");
  return *family;
}

void GenerationManager::OnReset() {
  shiftBackDistance() = 0;
  if (resetGeneration()) {
    generationPointZ() = generationStartZ;
    for (const auto& generator : generators()) generator->ClearAll();
  }
  resetGeneration() = true;
  if (locationShouldChange()) {
    types().clear();
    locationShouldChange() = false;
    InitializeTypes();
  }
}

void GenerationManager::OnFinishState() {
  if (LevelsManager::currentLevelSucceed() && !LevelsManager::isTutorial() &&
      !LocationsManager::isLocationShouldUpdate()) {
    resetGeneration() = false;
  }
}

void GenerationManager::OnWorldShiftBackBy(float amount) {
  generationPointZ() -= amount;
  shiftBackDistance() += amount;
}

void GenerationManager::OnUpdate() {
  const StatesManager::State state = StatesManager::currentState();
  if (state == StatesManager::State::Menu || state == StatesManager::State::Game) UpdateGeneration();
}

}  // namespace Velora::Application::Managers
