#pragma once

#include <map>
#include <vector>

#include "game/ui/store/store_decor.h"
#include "game/ui/store/store_elements.h"

namespace engine {
class ScrollView;
}

namespace Velora::Application::Entities {

// A dot under the pages; the current page's is ticked.
class PagePoint : public Node, public IPoolable {
 public:
  Node* checkmark = nullptr;

  void OnCreate() override;
  void SetCheckmark(bool enabled);
};

// Pages the grid of a store sideways, eight cells a page, in canvas units of a screen 1920 high: an 820-unit
// page is centred on any screen and a page step is the margin plus 800 units. Only the current page and its
// neighbours are alive; the scroll eases towards the current page every frame unless a finger holds it.
class PagesControllerBase : public Node {
 public:
  static constexpr float pageContensWidth = 820.0f;
  static constexpr float referenceHeight = 1920.0f;
  static constexpr float easingSpeed = 15.0f;
  // A drag past this share of the scroll range turns the page.
  static constexpr float dragThreshold = 0.001f;

  engine::ScrollView* scrollRect = nullptr;
  Node* content = nullptr;
  Node* pointsParent = nullptr;
  std::map<int, StoreElementsPage*> pages;
  std::vector<PagePoint*> pagePoints;
  int currentPage = 0;
  float pageWidth = 0;
  float screenScaleFactor = 1;
  float screenWidth = 0;
  bool isDragging = false;

  void OnEnable() override;

  virtual void OnEndDrag();
  virtual void OnBeginDrag();
  virtual int pagesCount() const { return 0; }
  virtual int cellsCountOnPage() const { return 0; }
  virtual StoreElementsPage& AddPage(int pageIndex);
  virtual void SetPage(int /*page*/, bool /*animated*/) {}
  virtual void RemovePage(int pageIndex);
  virtual void GeneratePoints();
  virtual void Clear();
  virtual void UpdateActualPages();
  virtual void UpdatePoint();
  void OnFrame() override;
  virtual float GetPageX(int pageIndex) const;
  virtual float GetDistanceToScreenBorder() const;
  virtual float CalculatePageWidth() const;
  virtual void UpdateContentSize();
  // 0 for a grid of one page, which has no range to divide.
  float GetHorizontalScrollTarget() const;

  // The screen's size in pixels, taken again.
  void UpdateGeometry();
  // The screen is going: a video that a cell asked for counts no more.
  void EndElementVisits();

 protected:
  // Every element of every live page, copied: a handler may change the pages.
  template <class Each>
  void ForEachElement(Each each);

 private:
  // The nodes of removed pages, for the next ones: the grid is built again at every show.
  std::vector<std::map<int, StoreElementsPage*>::node_type> spareNodes;
};

class StorePagesController : public PagesControllerBase {
 public:
  static constexpr float rarityLineTime = 0.15f;

  RarityPanel* rarityPanel = nullptr;
  Node* rarityLine = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  int pagesCount() const override;
  int cellsCountOnPage() const override { return 8; }
  StoreElementsPage& AddPage(int pageIndex) override;
  void SetPage(int page, bool animated) override;

  virtual void OnStoreBikeSelectionUpdate(int cellIndex);
  virtual void OnStoreCellInfoUpdateRequest(int cellIndex);

 private:
  bool subscribed_ = false;
};

class CloakroomPagesController : public PagesControllerBase {
 public:
  static constexpr const char* helmetTitle = "HELMET";

  ClothTypePanel* clothTypePanel = nullptr;

  // With its screen's children.
  void Subscribe() override;
  void Unsubscribe() override;

  int pagesCount() const override;
  int cellsCountOnPage() const override { return 8; }
  StoreElementsPage& AddPage(int pageIndex) override;
  void SetPage(int page, bool animated) override;

  virtual void OnCloakroomSelectionUpdate(int cellIndex);
  virtual void OnCloakroomCellInfoUpdateRequest(int cellIndex);
};

}  // namespace Velora::Application::Entities
