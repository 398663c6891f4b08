/*
 * Pops a crown up with a slight overshoot and keeps it spinning, then shrinks it the same way in
 * reverse. It starts hidden whenever it is enabled.
 */
#include "game/race/crown.h"

namespace Velora::Application::Entities {
namespace {

constexpr float kOvershootScale = 1.15f;
constexpr float kGrowTime = 0.25f;
constexpr float kSettleTime = 0.05f;
constexpr float kHalfTurn = 180;
constexpr float kFlourishTime = 0.8f;
constexpr std::string_view kSpinTweenName = "Rotate";

}  // namespace

void Crown::OnEnable() {
  Entity::OnEnable();
  isShowed = false;
  crown->SetScale(0);
  crown->Deactivate();
}

void Crown::ShowCrown() {
  isShowed = true;
  // A hide may still be running, and its last step would switch off the crown that is shown now.
  crown->StopTweens();
  crown->Activate();
  crown->SetScale(0);
  crown->Sequence({crown->Scale(kGrowTime, kOvershootScale).SetEase(Ease::InSine),
                   crown->Scale(kSettleTime, 1).SetEase(Ease::InOutSine)});
  crown->Sequence({crown->RotateBy(kFlourishTime, 0, kHalfTurn, 0).SetEase(Ease::OutCubic)});
  // Each loop goes on from the angle the last one reached, so half a turn repeats without a jump
  // back.
  crown->Sequence({crown->RotateBy(1, 0, kHalfTurn, 0), crown->Loops(LoopType::Incremental),
                   crown->Name(kSpinTweenName)});
}

void Crown::HideCrown() {
  isShowed = false;
  // Also ends the spin, which would loop on forever.
  crown->StopTweens();
  crown->Sequence({crown->Scale(kSettleTime, kOvershootScale).SetEase(Ease::InOutSine),
                   crown->Scale(kGrowTime, 0).SetEase(Ease::InSine),
                   crown->Finish([this] { crown->Deactivate(); })});
}

}  // namespace Velora::Application::Entities
