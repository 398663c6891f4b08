#pragma once

#include "game/flow/entity.h"

namespace Velora::Application::Entities {

class GiftBox;

// An object that a generator places on the track. It is authored with the road's top at y 0, and shown raised
// and scaled down; placing it changes only its z.
class GenerationItem : public Entity, public IPoolable {
 public:
  static constexpr float kHeight = 0.18f;
  static constexpr float kScale = 0.6f;

  void OnAwake() override;
  int GetPoolStartElementsCount() const override { return 2; }

  // Grows `bounds` around the renderers below the item.
  virtual void CalculateBounds();
  virtual float GetLength() const { return bounds.size.z * GetScaleZ(); }
  // The moment for batching a placed item. There is nothing to batch: scenery is authored as merged meshes.
  virtual void Combine() {}

  float spawnChance = 100;
  bool isNotSpawnedNearStartAndFinish = false;
  engine::Bounds bounds;
};

// The finish line, which offers a gift every third level.
class GenerationItemFinish : public GenerationItem {
 public:
  void OnCreate() override;
  void Subscribe() override;
  void Unsubscribe() override;
  int GetPoolStartElementsCount() const override { return 1; }

  GiftBox* giftBox = nullptr;
};

}  // namespace Velora::Application::Entities
