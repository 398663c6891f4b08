#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/flow/entity.h"
#include "game/track/trampoline.h"

namespace Velora::Application::Entities {

class Character;

// A probe under one of a rider's wheels, which finds the track surface and rests on it.
class Point : public Entity, public IPoolable {
 public:
  static constexpr const char* groundLayerName = "Ground";
  static constexpr const char* tramlopineLayerName = "Trampoline";
  static constexpr const char* boostLayerName = "BoostPlatform";

  void OnCreate() override;

  // Hooks for probes that react to touching down and lifting off.
  virtual void OnGrounded() {}
  virtual void OnFallen() {}
  virtual Trampoline::Type GetLastTrampolineType() const { return lastTrampolineType; }
  virtual bool IsGrounded() const { return isGrounded; }
  virtual bool IsOnTrampoline() const { return isOnTrampoline; }
  virtual bool IsOnPlatform() const { return isOnPlatform; }
  virtual bool IsOnFlatBoostPlatform() const { return isOnFlatBoostPlatform; }
  virtual void SetCharacter(Character* value) { character = value; }
  virtual void UpdatePosition();
  virtual void UpdateRotation();
  // Called by the rider, once a frame.
  virtual void OnUpdate();

  Character* character = nullptr;
  bool isGrounded = false;
  bool lastGroundedState = false;
  bool isOnPlatform = false;
  bool isOnFlatBoostPlatform = false;
  bool isOnTrampoline = false;
  float pointDistance = 0.1f;  // how far below the probe the track still counts as touched
  Trampoline::Type lastTrampolineType = Trampoline::Type::Low;
  std::optional<engine::RaycastHit> hit;
  engine::Ray ray;

 private:
  void Cast();
  void ReadSurface();
  bool IsSnapNeeded() const;
};

}  // namespace Velora::Application::Entities
