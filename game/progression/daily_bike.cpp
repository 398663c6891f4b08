/*
 * Tweens the frame for the selection poses and hops, and the whole bike for the ride away. OnAwake
 * records the rest pose that Reset restores, so the bike must already stand in its place by then.
 */
#include "game/progression/daily_bike.h"

#include "game/race/wheel.h"

namespace Velora::Application::Entities {

void DailyBike::OnAwake() {
  BikeBase::OnAwake();
  defaultFramePosition = frame->GetPosition();
  defaultFrameRotation = frame->transform().localRotation();
  defaultFrameScale = frame->GetScale();
  bikeStartPosition = GetPosition();
}

void DailyBike::StartSelectAnimation() { AnimateFrame(0.08f, 1, 0); }

void DailyBike::StartUnselectAnimation() { AnimateFrame(0.1f, 0.85f, 20); }

void DailyBike::AnimateFrame(float delay, float scale, float yaw) {
  constexpr float kTime = 0.2f;
  // A quick change of selection would otherwise leave the old tweens pulling the frame towards the
  // other pose.
  frame->StopTweens();
  frame->Sequence({frame->Delay(delay), frame->Scale(kTime, scale).SetEase(Ease::OutCubic)});
  frame->Sequence({frame->Delay(delay), frame->Rotate(kTime, 0, yaw, 0, true).SetEase(Ease::OutCubic)});
}

void DailyBike::StartBikeTakeAnimation() {
  constexpr float kRideDelay = 1, kRideTime = 2;
  const auto hop = [this](float time, float height) {
    return frame->MoveBy(time, 0, height, 0, true).SetEase(height > 0 ? Ease::OutCubic : Ease::InCubic);
  };
  // The wait and the hops take 0.3 + 0.2 + 0.25 + 0.1 + 0.15 = 1, just the ride delay, and the
  // heights add up to zero, so the frame is down when the bike leaves.
  frame->Sequence(
      {frame->Delay(0.3f), hop(0.2f, 0.2f), hop(0.25f, -0.2f), hop(0.1f, 0.05f), hop(0.15f, -0.05f)});
  Sequence({Delay(kRideDelay), MoveBy(kRideTime, -45, 0, 0, true).SetEase(Ease::InQuint),
            Finish([this] { Reset(); })});
  for (Wheel* wheel : GetWheels()) {
    wheel->Sequence({wheel->Delay(kRideDelay), wheel->RotateBy(kRideTime, 500, 0, 0).SetEase(Ease::InCubic)});
  }
}

void DailyBike::Reset() {
  frame->SetScale(defaultFrameScale);
  frame->SetRotation(defaultFrameRotation);
  frame->SetPosition(defaultFramePosition);
  SetPosition(bikeStartPosition);
  Deactivate();
}

}  // namespace Velora::Application::Entities
