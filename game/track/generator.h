#pragma once

#include <vector>

#include "framework/core/event.h"
#include "game/track/preset_constructor.h"

namespace Velora::Application::Entities {

// Adds one kind of object at the generation point and takes it away behind the camera. Subscribed from its
// construction until its end.
class Generator {
 public:
  Generator();
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  virtual ~Generator() = default;

  virtual void Subscribe();
  virtual void OnReset();
  virtual void OnGenerationGenerateRequest() { GenerateRegular(); }
  virtual void OnGenerationUpdateRequest() {}
  virtual void OnGenerationClearRequest() { ClearItems(); }
  virtual void LoadTutorial() {}
  // How far behind the camera an item must be before it goes.
  virtual float GetClearDistance() const { return 10; }
  virtual void GenerateRegular() {}
  // Builds one of `items`, drawn by their spawn chances.
  virtual PresetConstructor& GenerateItem(const PresetList& items);
  // Builds the first tutorial record and uses it up; null when none is left.
  virtual PresetConstructor* GenerateTutorialItem();
  virtual void ClearItems();
  virtual void ClearAll();

  PresetConstructor& CreateItem(PresetInfo& preset);
  void OnWorldShiftBackBy(float amount);

  // An item that goes back to its pool by itself reads as null at once, and is dropped by the next clearing.
  std::vector<engine::Handle<Node>> generatedItems;
  engine::Handle<GenerationItem> latestGeneratedItem;
  PresetInfo* latestGeneratedPreset = nullptr;
  PresetList tutorialPresets;

 protected:
  // Clears the items whose far end, as `endOf` gives it, is beyond the clear distance.
  void ClearBehindCamera(float (*endOf)(const Node&));
  // Draws one of `items` and puts it at the generation point.
  PresetConstructor& PlaceItem(const PresetList& items);

 private:
  PresetConstructor& CreateLatest(PresetInfo& preset);

  Connection subscriptions[5];
};

// Also moves the generation point on, and makes the family of each new road the current one.
class GeneratorRoad : public Generator {
 public:
  static constexpr float roadSegmentLength = PresetConstructor::kLength;

  void OnGenerationUpdateRequest() override;
  void LoadTutorial() override;
  void GenerateRegular() override;
  void UpdateGenerator();
};

class GeneratorDecoration : public Generator {
 public:
  void LoadTutorial() override;
  void GenerateRegular() override;
};

// Ramps, pickups and obstacles; none around a level's start and finish.
class GeneratorContent : public Generator {
 public:
  static constexpr float tutorialGenerationStartEpsilon = 20;
  static constexpr float tutorialGenerationFinishEpsilon = 30;

  void OnGenerationGenerateRequest() override;
  void LoadTutorial() override;
  float GetClearDistance() const override { return 50; }
  void GenerateRegular() override;
  PresetConstructor& GenerateItem(const PresetList& items) override;
  float GetGenerationStartEpsilon() const;
  float GetGenerationFinishEpsilon() const;
};

class GeneratorFinish : public Generator {
 public:
  void OnReset() override { generated = false; }
  void OnGenerationGenerateRequest() override;
  void ClearItems() override;

  bool generated = false;
};

// The trains that run beside the road on the beach.
class GeneratorFollowingTrains : public Generator {
 public:
  // Whether the current location has them.
  static bool IsOn();

  void OnGenerationGenerateRequest() override;
  float GetClearDistance() const override { return 80; }

  Vector3 leftSpawnPoint{7, 0.35f, 0};
  Vector3 rightSpawnPoint{9.85f, 0.35f, 0};
};

}  // namespace Velora::Application::Entities
