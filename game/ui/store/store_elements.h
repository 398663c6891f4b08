#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/entities/text.h"
#include "game/flow/entity.h"
#include "game/progression/cells.h"
#include "game/ui/answer_ticket.h"
#include "game/ui/widgets/buttons.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace Velora::Application::Entities {

using ClothCell = Managers::ClothCell;

// What one store element does to its cell; one kind per class of cell.
class StoreElementControllerBase {
 public:
  using Texture = std::shared_ptr<engine::RenderTexture>;

  virtual ~StoreElementControllerBase() = default;

  virtual BaseCell& GetCell() = 0;
  virtual void UpdateTexture(const Texture& texture) = 0;
  virtual void UnlockElementForFree() {}
  virtual int GetElementPrice() = 0;
  virtual void UnlockElementForGems() = 0;
  virtual int GetDailyRewardDay() = 0;
  virtual void IncrementWatchedVideosCount() = 0;
  virtual void SelectItem() = 0;
  virtual void ClickWhenItemSelected() = 0;
  virtual std::string GetDescription() { return {}; }
};

class StoreElementControllerBike : public StoreElementControllerBase {
 public:
  explicit StoreElementControllerBike(BikeCell& cell) : controlledCell(cell) {}

  BaseCell& GetCell() override { return controlledCell; }
  void UpdateTexture(const Texture& texture) override;
  void UnlockElementForFree() override;
  int GetElementPrice() override;
  void UnlockElementForGems() override;
  int GetDailyRewardDay() override;
  void IncrementWatchedVideosCount() override;
  void SelectItem() override;
  void ClickWhenItemSelected() override;
  std::string GetDescription() override { return "NEW\nBIKE"; }

  BikeCell& controlledCell;
};

class StoreElementControllerCloth : public StoreElementControllerBase {
 public:
  explicit StoreElementControllerCloth(ClothCell& cell) : controlledCell(cell) {}

  BaseCell& GetCell() override { return controlledCell; }
  void UpdateTexture(const Texture& texture) override;
  void UnlockElementForFree() override;
  int GetElementPrice() override;
  void UnlockElementForGems() override;
  int GetDailyRewardDay() override { return 1; }
  void IncrementWatchedVideosCount() override;
  void SelectItem() override;
  void ClickWhenItemSelected() override;
  std::string GetDescription() override;

  ClothCell& controlledCell;

 private:
  // Fills the cell, taking its price in gems when `forGems`.
  void Unlock(bool forGems);
};

class StoreElementControllerHelmet : public StoreElementControllerBase {
 public:
  explicit StoreElementControllerHelmet(HelmetCell& cell) : controlledCell(cell) {}

  BaseCell& GetCell() override { return controlledCell; }
  void UpdateTexture(const Texture& texture) override;
  void UnlockElementForFree() override;
  int GetElementPrice() override;
  void UnlockElementForGems() override;
  int GetDailyRewardDay() override { return 1; }
  void IncrementWatchedVideosCount() override;
  void SelectItem() override;
  void ClickWhenItemSelected() override;
  std::string GetDescription() override;

  HelmetCell& controlledCell;

 private:
  // Fills the cell, taking its price in gems when `forGems`.
  void Unlock(bool forGems);
};

// One cell of a store page. It makes no button sounds of its own: the click raises StoreElementClicked.
class StoreElementBase : public ExtendedButton, public IPoolable {
 public:
  using Controller = std::shared_ptr<StoreElementControllerBase>;

  static constexpr int textureSize = 512;
  static constexpr std::string_view selectionTweenName = "selection";

  Node* selection = nullptr;
  Node* previewNode = nullptr;
  engine::RawImage* previewImg = nullptr;
  // What previewImg shows.
  std::shared_ptr<engine::RenderTexture> previewTexture;
  Node* lockedInfo = nullptr;
  Controller elementController;
  bool isSelected = false;
  // Ends when the element shows another cell, when its screen hides, and at an unlock by videos; going back
  // to its pool expires its handles.
  Visit visit;

  virtual void OnClickedWhenLocked() {}
  virtual void SetInfo(BaseCell& cell);
  virtual void SetLockedInfo() {}

  void OnAwake() override;
  void OnCreate() override;
  void ButtonDown() override {}
  void ButtonExit() override {}
  void ButtonUp() override {}
  // Silent: the callers raise DeniedPurchase.
  void Shake() override;

  void SetSelection(bool selected);
  void OnStoreElementButtonClicked();
  void UnlockElementForFree();
  // -1 without a cell.
  int GetCellIndex() const { return elementController ? elementController->GetCell().index : -1; }
  const Controller& GetController() const { return elementController; }
};

class StoreElementGems : public StoreElementBase {
 public:
  Text* unlockPriceText = nullptr;
  Text* descriptionText = nullptr;

  void SetInfo(BaseCell& cell) override;
  void SetLockedInfo() override;
  void OnClickedWhenLocked() override;
};

class StoreElementVideo : public StoreElementBase {
 public:
  static constexpr const char* placement = "incentivized_store";
  static constexpr float fillTime = 0.2f;

  Text* videosCountText = nullptr;
  Node* videosCountProgress = nullptr;

  void SetLockedInfo() override;
  void OnClickedWhenLocked() override;

 private:
  void OnVideoResult(bool rewarded);
};

class StoreElementDaily : public StoreElementBase {
 public:
  Text* dailyRewardDaysText = nullptr;

  void SetLockedInfo() override;
  void OnClickedWhenLocked() override;
};

// Opens a social page; the page's "Opened" event unlocks every live element of that network.
class StoreElementSocial : public StoreElementBase {
 public:
  void OnOpened() { UnlockElementForFree(); }
};

class StoreElementFacebook : public StoreElementSocial {
 public:
  void OnClickedWhenLocked() override;
  void Subscribe() override;
  void Unsubscribe() override;
};

class StoreElementInstagram : public StoreElementSocial {
 public:
  void OnClickedWhenLocked() override;
  void Subscribe() override;
  void Unsubscribe() override;
};

class StoreElementTwitter : public StoreElementSocial {
 public:
  void OnClickedWhenLocked() override;
  void Subscribe() override;
  void Unsubscribe() override;
};

// A rent or duel cell, which the store cannot open.
class StoreElementQuestion : public StoreElementBase {
 public:
  void OnClickedWhenLocked() override;
};

// A page of eight cells.
class StoreElementsPage : public Element, public IPoolable {
 public:
  // The element class of each lock type; None has none.
  static const std::map<BaseCell::LockedType, const std::type_info*>& cellsTypes();

  void OnAwake() override;
  void OnDispose() override;

  // Nothing when the page has no slot `k`.
  void AddElementAtIndex(BaseCell& cell, int k);
  void ClearElements();

  std::vector<Node*> storeElementContainers;
  std::vector<StoreElementBase*> storeElements;
};

// Has nothing of its own; its pool is cleared with the pages'.
class StoreElementsLastPage : public StoreElementsPage {};

}  // namespace Velora::Application::Entities
