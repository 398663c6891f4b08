#include "framework/managers/tweens_manager.h"

#include "engine/tween/tween.h"
#include "framework/core/events.h"

namespace Velora::Managers {
namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 100;

}  // namespace

// Only the capacity needs setting: the library is always linear by default and updated once per frame.
void TweensManager::StaticInit() {
  Subscribe();
  engine::Tweens::Reserve(kTweenCapacity, kSequenceCapacity);
}

void TweensManager::Subscribe() {
  Events::ApplicationPaused += &OnApplicationPaused;
  Events::ApplicationResumed += &OnApplicationResumed;
}

void TweensManager::OnApplicationPaused(bool) { engine::Tweens::PauseAll(); }

void TweensManager::OnApplicationResumed() { engine::Tweens::PlayAll(); }

}  // namespace Velora::Managers
