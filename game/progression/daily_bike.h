#pragma once

#include "game/race/bike.h"

namespace Velora::Application::Entities {

// A bike waiting in the row of daily rewards.
class DailyBike : public BikeBase {
 public:
  void OnAwake() override;

  void StartSelectAnimation();
  void StartUnselectAnimation();
  // Hops, rides away and resets.
  void StartBikeTakeAnimation();
  // Back to the rest pose, and hidden.
  void Reset();

  Vector3 defaultFramePosition;
  Quaternion defaultFrameRotation;
  Vector3 defaultFrameScale;
  Vector3 bikeStartPosition;

 private:
  void AnimateFrame(float delay, float scale, float yaw);
};

}  // namespace Velora::Application::Entities
