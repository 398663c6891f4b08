#pragma once

#include "game/ui/collection/grid_slide.h"
#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class ButtonCorner;
class RarityPanel;
class RaritySpine;
class ShadowText;
class StorePagesController;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The bike garage: the paged grid of bike cells, the selected bike's name and rarity above it. The
// showroom behind the transparent screen shows the bike.
class Store : public Screen {
 public:
  static constexpr const char* notEnoughGemsText = "NOT ENOUGH GEMS";
  static constexpr std::string_view titleTweenName = "store.title";

  Entities::StorePagesController* storePagesController = nullptr;
  Entities::RarityPanel* rarityPanel = nullptr;
  Entities::RaritySpine* raritySpine = nullptr;
  Entities::ShadowText* bikeNameText = nullptr;
  Node* bikeTitlePanel = nullptr;
  Node* notEnoughTextSpawnPosition = nullptr;
  Entities::ButtonCorner* backButton = nullptr;
  int currentCellIndex = 0;  // the selected store cell
  GridSlide slide;

  int cellsCountOnPage() const { return 8; }

  void OnAwake() override;
  // In place of the base step: the screen hears only its own events.
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;
  void OnFinishHiding() override;

  virtual void OnStoreState();
  virtual void OnMenuState() { Hide(); }
  virtual void OnStoreUpdateReqest();
  virtual void OnStoreBikeSelectionUpdate(int cellIndex);
  virtual void OnBikeUnlockAnimationStart();
  virtual void OnBikeUnlockAnimationSkinShowed();
  virtual void OnBikeUnlockAnimationEnd();
  virtual void OnDeniedGemsPurchase();
  virtual void OnBackButtonClicked();
  virtual void SetPageToCurrent(bool animated);
  virtual void UpdateTitle();
  virtual void UpdateCells();
  virtual void AnimateShow();
  virtual void AnimateHide();
};

}  // namespace Velora::Application::Screens
