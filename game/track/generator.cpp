/*
 * Builds pooled chunks at the generation point, shifts them with the world and disposes of them
 * once they are behind the camera. Five events drive this, and derived kinds change the answers by
 * overriding the handlers. Drawn and tutorial records both pass through CreateLatest, which
 * remembers the chunk and its preset for the kinds that need them.
 */
#include "game/track/generator.h"

#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/utils.h"
#include "game/progression/levels_manager.h"
#include "game/track/generation_manager.h"

namespace Velora::Application::Entities {

Generator::Generator() { Generator::Subscribe(); }

void Generator::Subscribe() {
  subscriptions[0] = Velora::Events::Reset.Connect(Bind<&Generator::OnReset>(this));
  subscriptions[1] =
      Events::GenerationGenerateRequest.Connect(Bind<&Generator::OnGenerationGenerateRequest>(this));
  subscriptions[2] =
      Events::GenerationUpdateRequest.Connect(Bind<&Generator::OnGenerationUpdateRequest>(this));
  subscriptions[3] = Events::GenerationClearRequest.Connect(Bind<&Generator::OnGenerationClearRequest>(this));
  subscriptions[4] = Events::WorldShiftBackBy.Connect(Bind<&Generator::OnWorldShiftBackBy>(this));
}

void Generator::OnReset() {
  if (Managers::LevelsManager::isTutorial()) LoadTutorial();
}

void Generator::OnWorldShiftBackBy(float amount) {
  for (const auto& item : generatedItems) {
    if (item) item->SetPositionZ(item->GetPositionZ() - amount);
  }
}

PresetConstructor& Generator::CreateItem(PresetInfo& preset) {
  auto& chunk = Velora::Managers::PoolsManager::CreateElement<PresetConstructor>();
  // Stored before it is built, so a chunk whose building throws is still cleared later.
  generatedItems.push_back(&chunk);
  chunk.GeneratePreset(preset);
  return chunk;
}

PresetConstructor& Generator::CreateLatest(PresetInfo& preset) {
  PresetConstructor& chunk = CreateItem(preset);
  latestGeneratedItem = &chunk;
  latestGeneratedPreset = &preset;
  return chunk;
}

PresetConstructor& Generator::GenerateItem(const PresetList& items) {
  constexpr int kMaxDraws = 100;
  PresetInfo* drawn = nullptr;
  // A refused record goes back into the draw, so one accepted half as often is also chosen half as
  // often. After 100 refusals the last one drawn is taken, so a chunk is built in any case.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    drawn = Extensions::Random(items).get();
    if (Utils::Probably(drawn->spawnChance)) break;
  }
  return CreateLatest(*drawn);
}

PresetConstructor* Generator::GenerateTutorialItem() {
  if (tutorialPresets.empty()) return nullptr;
  PresetInfo& next = engine::NotNull(tutorialPresets.front().get(), "A record of the tutorial");
  tutorialPresets.erase(tutorialPresets.begin());  // the settings keep the record alive
  return &CreateLatest(next);
}

PresetConstructor& Generator::PlaceItem(const PresetList& items) {
  PresetConstructor& chunk = GenerateItem(items);
  chunk.SetPositionZ(Managers::GenerationManager::generationPointZ());
  return chunk;
}

void Generator::ClearItems() {
  ClearBehindCamera([](const Node& item) { return item.GetPositionZ() + item.GetSize().z; });
}

void Generator::ClearBehindCamera(float (*endOf)(const Node&)) {
  const auto& camera = engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera");
  // With the camera at 100 and a clear distance of 10, an item ending at 85 goes and one ending at
  // 90 stays.
  const float limit = camera.GetPositionZ() - GetClearDistance();
  // Backwards, so that erasing an entry does not move those still to be visited.
  for (size_t i = generatedItems.size(); i-- > 0;) {
    Node* item = generatedItems[i].get();
    if (item && limit <= endOf(*item)) continue;
    generatedItems.erase(generatedItems.begin() + i);
    if (item) item->Dispose();
  }
}

void Generator::ClearAll() {
  for (; !generatedItems.empty(); generatedItems.pop_back()) {
    if (Node* item = generatedItems.back().get()) item->Dispose();
  }
}

}  // namespace Velora::Application::Entities
