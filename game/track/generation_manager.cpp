/*
 * Keeps the track generated ahead of the camera and cleared behind it. UpdateGeneration raises the
 * requests that build and clear chunks, and generationPointZ marks how far the track reaches. The
 * types list holds the current location's families, each found by its road, and is rebuilt in
 * OnReset when the location changes. OnFinishState can let the next reset keep the existing track.
 * PrepareChunks ends each reset by reserving memory for what the generators may have out.
 */
#include "game/track/generation_manager.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/generator.h"
#include "game/track/preset_constructor.h"
#include "game/track/traffic.h"

namespace Velora::Application::Managers {

namespace {

const GenerationType* FindFamily(const PresetInfo* road) {
  for (const GenerationType& family : GenerationManager::types()) {
    // Compares addresses, so two records with equal names are still different roads.
    if (family.road.get() == road) return &family;
  }
  return nullptr;
}

using Room = Entities::PresetConstructor::Room;

void Raise(Room& room, const PresetList& records) {
  for (const auto& record : records) {
    if (record) room.Raise(Room::Of(*record));
  }
}

// Of one generator: from the generation point ahead of the camera to its clear line behind, with one more
// that is placed before the one it replaces is cleared.
size_t ChunksOut(const Entities::Generator& generator) {
  const float span =
      GenerationManager::distance() + generator.GetClearDistance() + Entities::PresetConstructor::kLength;
  // For example, a distance of 100, a clear line at 20 and a chunk length of 30 span 150, which
  // takes 5 chunks, plus the spare one: 6.
  return static_cast<size_t>(std::ceil(span / Entities::PresetConstructor::kLength)) + 1;
}

}  // namespace

void GenerationManager::StaticInit() {
  // The first reset must start from generationStartZ rather than keep a track.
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
  // Each family is a copy, so loading it and filling its border list leave the location's settings
  // as they were.
  for (GenerationType family : location.data) {
    family.contentsAllowedNearBorders.clear();
    family.LoadAll();
    // The road is the key that GetType searches by, so a second family with the same one could
    // never be found.
    if (FindFamily(family.road.get())) {
      throw std::invalid_argument("Two families of " + location.name + " have the road \"" +
                                  family.road->name + "\"");
    }
    // Filtered once here, so that generating near the start or finish need not test each content
    // again.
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
  // Nothing in the loop itself moves the point, so a handler of these requests must advance it, or
  // the loop would not end. With the camera at 40 and a distance of 100, it runs until the point
  // reaches 140.
  while (generationPointZ() < camera.GetPositionZ() + ahead) {
    Events::GenerationGenerateRequest.Call();
    Events::GenerationUpdateRequest.Call();
  }
  Events::GenerationClearRequest.Call();
}

bool GenerationManager::IsPointNearBorder(float posZ) {
  const float border = rampsNearBordersRestrictedDistance();
  // With a border of 30 and a level of 500, 20 and 480 are near, while 30 and 470 are not.
  return posZ < border || posZ > LevelsManager::GetLevelLength() - border;
}

const PresetList& GenerationManager::GetAllRoads() {
  // One list is refilled on every call to save allocations, so a caller must not hold the result
  // across another call.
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
  // When the flag is off, the chunks and the generation point stay, and the next race goes on
  // along the same track.
  if (resetGeneration()) {
    generationPointZ() = generationStartZ;
    for (const auto& generator : generators()) generator->ClearAll();
  }
  // Keeping the track holds for one reset only; OnFinishState has to ask for it again.
  resetGeneration() = true;
  if (locationShouldChange()) {
    // InitializeTypes appends, so the old families must go first, or their roads would mix with
    // the new ones.
    types().clear();
    locationShouldChange() = false;
    InitializeTypes();
  }
  PrepareChunks();
}

// Between races, so that generating the location's track allocates nothing in play: each chunk keeps room
// for the largest record, and each pool of elements has clones for as many chunks as can be out at once,
// each the largest of its kind.
void GenerationManager::PrepareChunks() {
  Room road, decoration, content;
  for (const GenerationType& family : types()) {
    if (family.road) road.Raise(Room::Of(*family.road));
    Raise(decoration, family.decorations);
    Raise(content, family.contents);
  }
  const auto& tutorial = SettingsManager::settings();
  // The tutorial's records come from the settings and not from a family, so the loop above has not
  // counted them.
  Raise(road, tutorial.roads);
  Raise(decoration, tutorial.decorations);
  Raise(content, tutorial.contents);

  // The clear line differs between generators, so each one gets its own count.
  for (const auto& generator : generators()) generator->generatedItems.reserve(ChunksOut(*generator));
  // Road, decoration, content, finish, following trains.
  const size_t roads = ChunksOut(*generators()[0]);
  const size_t decorations = ChunksOut(*generators()[1]);
  const size_t contents = ChunksOut(*generators()[2]);
  Room out;
  out.Add(road, roads);
  out.Add(decoration, decorations);
  out.Add(content, contents);
  Entities::PresetConstructor::ReserveClones(out, roads + decorations + contents);
  // After the cloning, so that the chunks and stacks just made have the room too.
  Room most = road;
  most.Raise(decoration);
  most.Raise(content);
  Entities::PresetConstructor::MakeRoom(most);
  // One train for each road chunk within the trains' reach.
  if (Entities::GeneratorFollowingTrains::IsOn()) {
    Velora::Managers::PoolsManager::GetPool<Entities::TrainFollowing>().Reserve(
        static_cast<int>(ChunksOut(*generators()[4])));
  }
}

void GenerationManager::OnFinishState() {
  // A lost level, the tutorial or a coming change of location leaves the flag on, and the next
  // reset then rebuilds the track from the start.
  if (LevelsManager::currentLevelSucceed() && !LevelsManager::isTutorial() &&
      !LocationsManager::isLocationShouldUpdate()) {
    resetGeneration() = false;
  }
}

void GenerationManager::OnWorldShiftBackBy(float amount) {
  // The point moves with the world, so its lead over the camera is unchanged: after a shift of
  // 500, a point at 540 lies at 40. The total shift adds up until the next reset.
  generationPointZ() -= amount;
  shiftBackDistance() += amount;
}

void GenerationManager::OnUpdate() {
  const StatesManager::State state = StatesManager::currentState();
  // Generating in the menu as well puts the road in place before the race starts. In other states
  // nothing is built or cleared from here.
  if (state == StatesManager::State::Menu || state == StatesManager::State::Game) UpdateGeneration();
}

}  // namespace Velora::Application::Managers
