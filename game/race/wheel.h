#pragma once

#include "framework/core/event.h"
#include "game/flow/entity.h"
#include "game/race/trail.h"

namespace Velora::Application::Entities {

class BikeBase;

// Spins with its rider's speed and, under the player, leaves marks on the road.
class Wheel : public Entity {
 public:
  static constexpr float trailCreationEpsilon = 0.005f;
  static constexpr float speed = 100;
  static constexpr float trailOffsetY = -0.3f;
  static constexpr float trailOffsetZ = 0.4f;

  void OnAwake() override;
  void OnFrame() override;
  void Subscribe() override;
  void Unsubscribe() override;

  // The trail stays where it was drawn.
  virtual void CrearTrailReferences() { trail = nullptr; }
  virtual void ConnectTrail();
  virtual bool IsTrailConnected() const { return static_cast<bool>(trail); }
  virtual bool IsTrailDisconectNeeded() const;
  virtual bool IsTrailConnectNeeded() const;

  // Steers without disturbing the spin, which setting one Euler angle would do.
  void SetYaw(float yaw);

  float rotateSpeedModification = 1;
  bool isTrailAvailable = false;
  Vector3 trailPositionCorrection;
  bool isPerfectParticlesRunning = false;
  engine::Handle<Trail> trail;
  BikeBase* parentBike = nullptr;
  Vector3 initialPosition;

 private:
  void OnPlayerPerfectParticlesStart();
  void OnPlayerPerfectParticlesEnd();
  bool LeavesTrails() const;
  float GetSidewaysStep() const;
  void UpdateRotation();
  void UpdateTrail();
  void UpdateTrailPosition();

  Connection subscriptions[2];
};

}  // namespace Velora::Application::Entities
