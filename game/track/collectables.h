#pragma once

#include "engine/render/material.h"
#include "game/flow/entity.h"

namespace Velora::Application::Entities {

// A spinning pickup. Once collected it stays in place, unseen and untouchable, until it is activated again.
class Collectable : public Entity {
 public:
  static constexpr float moveUpTime = 0.2f;

  void OnAwake() override;
  void OnEnable() override;

  virtual void StartRotation();
  virtual void AnimateCollect();
  // Mixes the look toward white.
  virtual void LerpColor(float factor);

  Vector3 defaultPosition;
  Vector3 defaultRotation;
  Vector3 defaultScale;
  engine::MeshRenderer* meshRenderer = nullptr;
  engine::PropertyBlock mpBlock;

 protected:
  // Flashes and flies up, then shrinks away after `hoverTime`.
  void FlyOff(float hoverTime);

 private:
  void SetTouchable(bool touchable);
};

class Coin : public Collectable, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 20; }
};

class Gem : public Collectable, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 20; }

  bool isMultipleReward = false;
};

// The finish object's gift, which takes a random place before the line.
class GiftBox : public Collectable {
 public:
  void OnEnable() override;
  void AnimateCollect() override;
};

}  // namespace Velora::Application::Entities
