#pragma once

#include <memory>
#include <vector>

#include "game/race/bike.h"

namespace Velora::Application::Entities {

class BikeCell;
class CharacterPreview;

// The big bike in the store: it shows the cell being looked at and plays the unlock show.
class StoreBike : public BikeBase {
 public:
  static constexpr int kNoCell = -1;

  void OnAwake() override;
  void OnEnable() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void UpdateFrameView() override;

  // An empty cell shows the silhouette of a random bike.
  void UpdateBikeView(const BikeCell& cell);
  void AnimateShow();
  // Runs through random silhouettes, ever slower, and stops on the bike of the viewed cell.
  void AnimateUnlock();
  void AnimateUnlockWithoutRandom();

  CharacterPreview* characterPreview = nullptr;              // shows the special models
  Node* defaultBikePreview = nullptr;                        // holds the assembled bike
  Node* frameParent = nullptr;                               // holds both
  engine::Transform* unlockAnimPositionTransform = nullptr;  // a sibling of `frameParent`
  std::shared_ptr<engine::Material> defaultMaterial;
  std::shared_ptr<engine::Material> lockedMaterial;
  Vector3 bikeDefaultPosition;
  Vector3 bikeDefaultScale;
  Vector3 bikeDefaultRotation;
  std::vector<engine::MeshRenderer*> renderers;
  int currentViewedBikeIndex = kNoCell;
  bool isUnlockedView = false;

 private:
  void OnCellChanged(int cellIndex);
  void OnStoreShowed(engine::Transform*);
  void OnBikeBought(int) { AnimateUnlock(); }
  void OnStoreBikePresetAdded(int cellIndex);

  void ShowCell(const BikeCell& cell);
  void SetView(bool unlocked);
  void AnimateUnlockEnd();
};

}  // namespace Velora::Application::Entities
