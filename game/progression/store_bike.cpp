/*
 * Shows one store cell on a stand and plays the unlock show for it. Events bring a cell index,
 * UpdateBikeView draws that cell through ShowCell, and `currentViewedBikeIndex` remembers it. The
 * unlock animations are not told which bike to show: both end in AnimateUnlockEnd, which draws the
 * remembered cell, so the index has to be right by then. The tweens bring the stand back to the
 * pose that OnAwake recorded.
 */
#include "game/progression/store_bike.h"

#include "engine/render/renderer.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/character_preview.h"

namespace Velora::Application::Entities {

using Managers::BikesManager;

namespace {

constexpr Vector3 kShowTurn{0, -15, 0};
constexpr int kFirstRandomStep = 2;
constexpr int kLastRandomStep = 24;

constexpr float RandomStepTime(int step) {
  // The time is counted from the start of the show, not from the step before, and its square makes
  // the gaps grow: steps 2 and 3 come at 0.324 and 0.354, steps 23 and 24 at 3.474 and 3.756.
  const auto s = static_cast<float>(step);
  return 0.3f + 0.006f * s * s;
}

}  // namespace

void StoreBike::OnAwake() {
  BikeBase::OnAwake();
  bikeDefaultPosition = frameParent->GetPosition();
  bikeDefaultScale = frameParent->GetScale();
  bikeDefaultRotation = frameParent->GetRotation();
  // Inactive children count, because ShowCell may have the default preview switched off. The
  // special models lie outside this list and keep their materials.
  defaultBikePreview->gameObject().GetComponentsInChildren(engine::Inactive::Include, renderers);
  characterPreview->SetSkeletonVisibility(false);
}

void StoreBike::OnEnable() {
  BikeBase::OnEnable();
  frameParent->SetPosition(bikeDefaultPosition);
  frameParent->SetRotation(bikeDefaultRotation);
  frameParent->SetScale(bikeDefaultScale);
}

void StoreBike::Subscribe() {
  BikeBase::Subscribe();
  Events::StoreBikeSelectionUpdate += Bind<&StoreBike::OnCellChanged>(this);
  Events::StoreShowed += Bind<&StoreBike::OnStoreShowed>(this);
  Events::StoreBikeSold += Bind<&StoreBike::OnCellChanged>(this);
  Events::StoreBikeBought += Bind<&StoreBike::OnBikeBought>(this);
  Events::StoreBikeSocialUnlock += Bind<&StoreBike::OnBikeBought>(this);
  Events::StoreBikePresetAdded += Bind<&StoreBike::OnStoreBikePresetAdded>(this);
  Events::DuelBikeReceived += Bind<&StoreBike::AnimateUnlockWithoutRandom>(this);
}

// Mirrors Subscribe entry for entry. A handler added there needs its removal here, or events would
// still reach this bike after it unsubscribes.
void StoreBike::Unsubscribe() {
  BikeBase::Unsubscribe();
  Events::StoreBikeSelectionUpdate -= Bind<&StoreBike::OnCellChanged>(this);
  Events::StoreShowed -= Bind<&StoreBike::OnStoreShowed>(this);
  Events::StoreBikeSold -= Bind<&StoreBike::OnCellChanged>(this);
  Events::StoreBikeBought -= Bind<&StoreBike::OnBikeBought>(this);
  Events::StoreBikeSocialUnlock -= Bind<&StoreBike::OnBikeBought>(this);
  Events::StoreBikePresetAdded -= Bind<&StoreBike::OnStoreBikePresetAdded>(this);
  Events::DuelBikeReceived -= Bind<&StoreBike::AnimateUnlockWithoutRandom>(this);
}

void StoreBike::OnCellChanged(int cellIndex) { UpdateBikeView(BikesManager::GetBikeCellData(cellIndex)); }

void StoreBike::OnStoreShowed(engine::Transform*) {
  // Forgetting the index makes UpdateBikeView see a change, so opening the store plays AnimateShow
  // even for the bike that was viewed last.
  currentViewedBikeIndex = kNoCell;
  UpdateBikeView(BikesManager::GetCurrentPlayerBikeCell());
}

void StoreBike::OnStoreBikePresetAdded(int cellIndex) {
  // Only the index is set; the bike itself is drawn in AnimateUnlockEnd, without the pop of
  // AnimateShow.
  currentViewedBikeIndex = cellIndex;
  AnimateUnlockWithoutRandom();
}

void StoreBike::UpdateBikeView(const BikeCell& cell) {
  ShowCell(cell);
  // Compared before the index is overwritten. A cell that is drawn again, for instance after its
  // bike is sold, changes its look without the animation.
  if (cell.index != currentViewedBikeIndex) AnimateShow();
  currentViewedBikeIndex = cell.index;
}

void StoreBike::ShowCell(const BikeCell& cell) {
  // A cell without data is never special, so it uses the default preview, with a random bike's
  // data and the locked material.
  const bool special = cell.bikeData && cell.bikeData->IsSpecial();
  characterPreview->gameObject().SetActive(special);
  defaultBikePreview->gameObject().SetActive(!special);
  SetSkin(cell.bikeData ? *cell.bikeData : BikesManager::GetRandomBikeData());
  SetView(static_cast<bool>(cell.bikeData));
  if (special) characterPreview->SetBikeSkin(*cell.bikeData);
}

void StoreBike::SetView(bool unlocked) {
  for (engine::MeshRenderer* renderer : renderers) {
    renderer->SetSharedMaterial(unlocked ? defaultMaterial : lockedMaterial);
  }
  // Must be set before UpdateFrameView, which chooses the frame's material by it.
  isUnlockedView = unlocked;
  UpdateFrameView();
}

void StoreBike::UpdateFrameView() {
  if (currentBikeData.IsSpecial()) return;
  if (isUnlockedView) return BikeBase::UpdateFrameView();
  frameMesh->SetSharedMaterial(lockedMaterial);
  // Drops the properties that a skin may have left on the frame, so that they do not show on the
  // silhouette.
  frameMesh->propertyBlock.Clear();
}

void StoreBike::AnimateShow() {
  constexpr float kTime = 0.4f;
  Node& stand = *frameParent;
  const Vector3 scale = bikeDefaultScale;
  // Tweens still running from an earlier show would fight the new ones over scale and rotation.
  stand.StopTweens();
  stand.SetScale(scale * 0.8f);
  stand.SetRotation(bikeDefaultRotation + kShowTurn);
  stand.Sequence({stand.Scale(kTime, scale.x, scale.y, scale.z).SetEase(Ease::OutCubic)});
  stand.Sequence({stand.Rotate(kTime, bikeDefaultRotation, true).SetEase(Ease::OutCubic)});
}

void StoreBike::AnimateUnlock() {
  Events::BikeUnlockAnimationStart.Call();
  Node& stand = *frameParent;
  stand.Sequence({stand.Move(1, unlockAnimPositionTransform->localPosition()).SetEase(Ease::OutCirc)});
  stand.Sequence({stand.RotateBy(1, kShowTurn).SetEase(Ease::OutCirc)});
  // All the steps are queued at once, each with its own delay. They change the skin but not
  // `isUnlockedView`, so a cell that was viewed locked keeps passing silhouettes until the end.
  for (int step = kFirstRandomStep; step <= kLastRandomStep; ++step) {
    Sequence({Delay(RandomStepTime(step), [this] {
      SetSkin(BikesManager::GetRandomBikeData());
      Events::BikeUnlockAnimationBlackSkinChanged.Call();
    })});
  }
  // One step past the last, at 4.05, so the final bike follows the last random one at the same
  // slowing pace.
  Sequence({Delay(RandomStepTime(kLastRandomStep + 1), [this] { AnimateUnlockEnd(); })});
}

void StoreBike::AnimateUnlockWithoutRandom() {
  Events::BikeUnlockAnimationStart.Call();
  // Jumps to the pose that AnimateUnlock eases into, so that AnimateUnlockEnd starts from the same
  // place in both cases.
  frameParent->SetPosition(unlockAnimPositionTransform->localPosition());
  frameParent->SetRotation(bikeDefaultRotation + kShowTurn);
  AnimateUnlockEnd();
}

void StoreBike::AnimateUnlockEnd() {
  constexpr float kHoldTime = 1.2f;
  // The whole view, not just the skin: the new bike may be a special model.
  if (currentViewedBikeIndex != kNoCell) ShowCell(BikesManager::GetBikeCellData(currentViewedBikeIndex));
  Events::BikeUnlockAnimationSkinShowed.Call();

  // Three sequences run side by side. The scale pops to 1.1 and settles by 0.7, inside the hold of
  // 1.2; then the stand turns back by 1.7 and drops to its place by 2.0, when the end event is
  // sent.
  Node& stand = *frameParent;
  const Vector3 scale = bikeDefaultScale;
  stand.Sequence({stand.Scale(0.2f, scale.x * 1.1f).SetEase(Ease::OutCubic),
                  stand.Scale(0.5f, scale.x, scale.y, scale.z).SetEase(Ease::OutCubic)});
  stand.Sequence({stand.Delay(kHoldTime), stand.Move(0.8f, bikeDefaultPosition).SetEase(Ease::OutBounce),
                  stand.Finish([] { Events::BikeUnlockAnimationEnd.Call(); })});
  stand.Sequence(
      {stand.Delay(kHoldTime), stand.Rotate(0.5f, bikeDefaultRotation, true).SetEase(Ease::OutCubic)});
}

}  // namespace Velora::Application::Entities
