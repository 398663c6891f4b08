#pragma once

#include <functional>

#include "engine/core/layers.h"
#include "framework/entities/camera.h"

namespace Velora::Application::Entities {

class Player;

// The scene camera: a rig that follows the player, and a child that takes the pose of each situation.
class MainCamera : public Velora::Entities::Camera {
 public:
  static constexpr std::string_view floatingTweenName = "floating";

  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnPostReset() { CameraReset(); }
  virtual void OnCameraResetRequest() { CameraReset(); }
  virtual void CameraReset();
  virtual void OnPlayerFlipBoost(int flips);
  virtual void OnGameState();
  virtual void OnRentState() { EnableOnlyUIDrawing(); }
  virtual void OnMenuState();
  virtual void OnCloakroomState();
  virtual void OnPlayerFinished();
  virtual void OnDailyRewardState();
  virtual void OnMapState();
  virtual void OnPause();
  virtual void OnResume();
  // Unless `isInstant`, the rig never moves backward.
  virtual void UpdatePosition(Vector3 point, bool isInstant);
  virtual void UpdateRotation(Vector3 point, bool isInstant);
  void OnLateFrame() override;
  // Publishes the rig's position as the point from which the world bends.
  virtual void UpdateCurvature();

  virtual void EnableGameDrawing();
  virtual void EnableCloakroomDrawing();
  virtual void EnableStoreDrawing();
  virtual void EnableDailyRewardDrawing();
  virtual void EnableMapsDrawing();
  virtual void EnableOnlyUIDrawing();

  void OnStoreShowed(engine::Transform* point);
  void OnWorldShiftBackBy(float distance);
  void OnDailyRewardShowed();
  void OnDailyRewardScrollMoved(float position) { dailyScrollPosition = position; }
  // Starts the next step of the slow random drift, unless one is running.
  void UpdateFloating();
  // A scripted move of the rig; following is suspended until `finishAction` (which may be empty) has run.
  void MoveToward(Vector3 cameraTarget, std::function<void()> finishAction);

  // Null before the first reset.
  Player* player() const;

  Node* component = nullptr;  // the child that holds the camera
  float positionSensitivityX = 0.75f;
  // Fractions of the way covered in each 60 Hz frame.
  float positionInterpolationFactorX = 0.5f;
  float positionInterpolationFactorY = 0.05f;
  float positionInterpolationFactorZ = 1;
  float rotationInterpolationSpeedY = 0;
  float fieldDefault = 70;
  float dailyScrollPosition = 0;
  // Local poses of `component`.
  Vector3 cameraStartRot = {27, -21, 0};
  Vector3 cameraGameRot = {27, -5, 0};
  Vector3 cameraFinishRot = {40, -40, 0};
  Vector3 cameraStartPos = {1.25f, 2.3f, -2.9f};
  Vector3 cameraGamePos = {1, 4.5f, -5};
  Vector3 cameraFinishPos = {1.85f, 3, -2.1f};
  Vector3 target;  // the last point followed
  Vector3 floatingPosition;
  bool floationDelay = false;  // a drift step is running
  bool isAllowCameraRotaion = false;
  bool isReviveCameraMovementActive = false;

 private:
  void FollowPlayer();
  void SetCullingMask(engine::LayerMask mask);
  // A fixed view, with the rig unturned.
  void SetView(Vector3 rigPosition, Vector3 position, Vector3 rotation);
  void SetView(Vector3 rigPosition, const engine::Transform& point);

  // The ends of the running drift step.
  Vector3 floatingStart;
  Vector3 floatingFinish;
};

}  // namespace Velora::Application::Entities
