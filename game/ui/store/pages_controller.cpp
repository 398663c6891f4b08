/*
 * Runs the paged grids of the bike store and the cloakroom. SetPage stores the page, updates the
 * points and the decor, then calls UpdateActualPages, which removes the far pages and adds missing
 * near ones through the virtual AddPage. The derived AddPage fills the cells and raises a
 * selection update that marks them. An animated change leaves the scroll to OnFrame, which eases
 * it to the new target; an unanimated one jumps there. UpdateGeometry must have run before pages
 * are placed, as their positions come from the width it computes.
 */
#include "game/ui/store/pages_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/scratch.h"
#include "engine/core/time.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "framework/core/exceptions.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_application.h"
#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/helmet_manager.h"

namespace Velora::Application::Entities {

using Directors::Director;
using Managers::BikesManager;
using Managers::ClothManager;
using Managers::EquipmentManager;
using Managers::HelmetManager;
using Managers::SettingsManager;
using Velora::Managers::PoolsManager;

namespace {

constexpr float kPointSpacing = 48;

}  // namespace

void PagePoint::OnCreate() {
  Node::OnCreate();
  // Points come from a pool, so one may return still ticked from its last use.
  SetCheckmark(false);
}

void PagePoint::SetCheckmark(bool enabled) { checkmark->gameObject().SetActive(enabled); }

// Geometry.

void PagesControllerBase::OnEnable() {
  Node::OnEnable();
  // A drag cut off by a disable may never report its end, and a flag left set would keep OnFrame
  // from easing.
  isDragging = false;
  if (Director::IsApplicationLoaded()) UpdateGeometry();
}

void PagesControllerBase::UpdateGeometry() {
  // Turns pixels into canvas units, and must come before the page width, which reads screenWidth.
  // A 1080 by 2400 screen gives a factor of 0.8 and a width of 864, so the margin is (864 - 820) /
  // 2 = 22 and the page step 22 + 820 - 20 = 822.
  screenScaleFactor = referenceHeight / static_cast<float>(engine::Display::height());
  screenWidth = screenScaleFactor * static_cast<float>(engine::Display::width());
  pageWidth = CalculatePageWidth();
  isDragging = false;
  UpdateContentSize();
}

float PagesControllerBase::GetDistanceToScreenBorder() const {
  // Negative on a screen narrower than a page: at 800 units it is -10, and the page hangs over by
  // 10 on both sides.
  return (screenWidth - pageContensWidth) * 0.5f;
}

float PagesControllerBase::CalculatePageWidth() const {
  return GetDistanceToScreenBorder() + pageContensWidth - 20;
}

float PagesControllerBase::GetPageX(int pageIndex) const {
  return pageWidth * static_cast<float>(pageIndex) + GetDistanceToScreenBorder();
}

void PagesControllerBase::UpdateContentSize() {
  const int n = pagesCount();
  // The margins cancel out and leave n - 1 page steps plus one screen: 2 * 822 + 864 = 2508 for
  // three pages on a screen 864 wide. In a view as wide as the screen the scroll range is then
  // exactly n - 1 steps, which GetHorizontalScrollTarget relies on.
  const float width =
      (GetPageX(n - 1) + pageWidth / 2) - (GetPageX(0) - pageWidth / 2) + (screenWidth - pageWidth);
  content->SetWidth(width);
}

float PagesControllerBase::GetHorizontalScrollTarget() const {
  const int gaps = pagesCount() - 1;
  // Page 3 of five, counted from 0, lies at 3 / 4 = 0.75 of the range.
  return gaps > 0 ? static_cast<float>(currentPage) / static_cast<float>(gaps) : 0.0f;
}

// Scrolling.

void PagesControllerBase::OnBeginDrag() { isDragging = true; }

// However long the drag, it turns one page at most.
void PagesControllerBase::OnEndDrag() {
  isDragging = false;
  // Measured from the current page's place, not from where the drag began. On page 1 of five, at
  // 0.25, letting go at 0.8 gives 0.55 and turns to page 2, although page 3 is nearer. If no page
  // is turned, OnFrame eases the scroll back.
  const float d = scrollRect->normalizedPosition() - GetHorizontalScrollTarget();
  if (d > dragThreshold && currentPage < pagesCount() - 1) {
    SetPage(currentPage + 1, true);
  } else if (d < -dragThreshold && currentPage > 0) {
    SetPage(currentPage - 1, true);
  }
}

// An animated page change only moves the target; this is its animation.
void PagesControllerBase::OnFrame() {
  Node::OnFrame();
  if (isDragging || !scrollRect || !Director::IsApplicationLoaded()) return;
  float p = scrollRect->normalizedPosition();
  // At 60 frames a second each frame covers 15 / 60 = a quarter of the remaining distance. The
  // clamp matters for frames longer than 1/15 s, which would otherwise overshoot the target.
  p += (GetHorizontalScrollTarget() - p) * std::clamp(engine::Time::deltaTime() * easingSpeed, 0.0f, 1.0f);
  scrollRect->SetNormalizedPosition(p);
}

// Live pages.

StoreElementsPage& PagesControllerBase::AddPage(int pageIndex) {
  auto& page = PoolsManager::CreateElement<StoreElementsPage>();
  page.SetParent(content, false);
  // Inserting a node leaves an existing key as it was, so a live index is assigned instead.
  // Otherwise a spare node is given the new key and page, which saves an allocation.
  if (spareNodes.empty() || pages.contains(pageIndex)) {
    pages[pageIndex] = &page;
  } else {
    auto node = std::move(spareNodes.back());
    spareNodes.pop_back();
    node.key() = pageIndex;
    node.mapped() = &page;
    pages.insert(std::move(node));
  }
  page.SetPositionX(GetPageX(pageIndex));
  return page;
}

void PagesControllerBase::RemovePage(int pageIndex) {
  const auto found = pages.find(pageIndex);
  if (found == pages.end()) return;
  StoreElementsPage* page = found->second;
  // The entry leaves the map before the page is disposed of, so nothing that runs during Dispose
  // can reach the page through it.
  spareNodes.push_back(pages.extract(found));
  page->Dispose();
}

// Reads `currentPage` at every step and holds no iterator: adding a page raises a selection update, whose
// handlers may change the page again from inside this loop.
void PagesControllerBase::UpdateActualPages() {
  for (int i = 0; i < pagesCount(); ++i) {
    // With currentPage 2 of six, pages 1 to 3 stay and 0, 4 and 5 go. Removing a page that is not
    // live does nothing, so this needs no check.
    if (i < currentPage - 1 || i > currentPage + 1) {
      RemovePage(i);
    } else if (!pages.contains(i)) {
      AddPage(i);
    }
  }
}

void PagesControllerBase::GeneratePoints() {
  const int n = pagesCount();
  for (int i = 0; i < n; ++i) {
    auto& point = PoolsManager::CreateElement<PagePoint>();
    point.SetParent(pointsParent, false);
    // Centres the row on its parent: four points stand at -72, -24, 24 and 72.
    point.SetPosition((static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kPointSpacing, 0);
    pagePoints.push_back(&point);
  }
}

void PagesControllerBase::UpdatePoint() {
  for (int i = 0; i < std::ssize(pagePoints); ++i) pagePoints[i]->SetCheckmark(i == currentPage);
}

void PagesControllerBase::Clear() {
  // The kept nodes still hold their old page pointers, but AddPage overwrites key and pointer
  // before it inserts one again. The point list must be emptied as well, because GeneratePoints
  // appends to it.
  PoolsManager::ClearPools<StoreElementsPage>();
  while (!pages.empty()) spareNodes.push_back(pages.extract(pages.begin()));
  PoolsManager::ClearPool<PagePoint>();
  pagePoints.clear();
}

template <class Each>
void PagesControllerBase::ForEachElement(Each each) {
  engine::Scratch<StoreElementBase*> elements;
  for (const auto& [index, page] : pages) {
    for (StoreElementBase* element : page->storeElements) {
      if (element) elements.push_back(element);
    }
  }
  for (StoreElementBase* element : elements) {
    // Checked right before the call and not while copying, since the handler of an earlier element
    // may have removed the page of this one.
    if (element->isCreated) each(*element);
  }
}

void PagesControllerBase::EndElementVisits() {
  ForEachElement([](StoreElementBase& element) { element.visit.End(); });
}

// The store.

void StorePagesController::OnEnable() {
  PagesControllerBase::OnEnable();
  // The flag pairs the two calls: enabling before the application has started subscribes nothing,
  // and the disable that follows then removes nothing. A repeated enable adds no second handler.
  if (subscribed_ || !Director::IsApplicationStarted()) return;
  subscribed_ = true;
  Events::StoreBikeSelectionUpdate += Bind<&StorePagesController::OnStoreBikeSelectionUpdate>(this);
  Events::StoreCellInfoUpdateRequest += Bind<&StorePagesController::OnStoreCellInfoUpdateRequest>(this);
}

void StorePagesController::OnDisable() {
  PagesControllerBase::OnDisable();
  if (!std::exchange(subscribed_, false)) return;
  Events::StoreBikeSelectionUpdate -= Bind<&StorePagesController::OnStoreBikeSelectionUpdate>(this);
  Events::StoreCellInfoUpdateRequest -= Bind<&StorePagesController::OnStoreCellInfoUpdateRequest>(this);
}

int StorePagesController::pagesCount() const { return BikesManager::pagesCount(); }

StoreElementsPage& StorePagesController::AddPage(int pageIndex) {
  StoreElementsPage& page = PagesControllerBase::AddPage(pageIndex);
  for (int k = 0; k < cellsCountOnPage(); ++k) {
    // Cells are numbered through all pages: cell 3 of page 2 is 2 * 8 + 3 = 19.
    page.AddElementAtIndex(BikesManager::GetBikeCellData(pageIndex * cellsCountOnPage() + k), k);
  }
  // The base has already put the page in the map, so ForEachElement finds its new cells and this
  // update marks them.
  Events::StoreBikeSelectionUpdate.Call(BikesManager::GetCurrentPlayerBikeCell().index);
  return page;
}

void StorePagesController::SetPage(int page, bool animated) {
  // Set first, because the points, the scroll target and the live pages are all worked out from
  // it.
  currentPage = page;
  UpdatePoint();
  const auto rarity = BikesManager::GetPageRarity(page);
  rarityPanel->SetRarity(rarity, animated);
  Events::StoreDownTitleChanged.Call(rarity);
  const Rgba color = BikesManager::GetRarityColor(rarity);
  if (animated) {
    Events::StorePageScrolled.Call();
    // An unfinished colour tween from the last page would fight the new colour, so both branches
    // stop it.
    rarityLine->StopTweens();
    rarityLine->Sequence({rarityLine->Color(rarityLineTime, color).SetEase(Ease::InSine)});
  } else {
    rarityLine->StopTweens();
    rarityLine->SetColor(color);
    scrollRect->SetNormalizedPosition(GetHorizontalScrollTarget());
  }
  // Comes last because adding pages raises selection updates whose handlers may set another page;
  // that inner change is then not overwritten by the title and colour of this one.
  UpdateActualPages();
}

void StorePagesController::OnStoreBikeSelectionUpdate(int cellIndex) {
  ForEachElement(
      [cellIndex](StoreElementBase& element) { element.SetSelection(element.GetCellIndex() == cellIndex); });
}

void StorePagesController::OnStoreCellInfoUpdateRequest(int cellIndex) {
  ForEachElement([cellIndex](StoreElementBase& element) {
    // The event carries only an index; the fresh cell data is read through the element's own
    // controller.
    if (element.GetCellIndex() == cellIndex) element.SetInfo(element.GetController()->GetCell());
  });
}

// The cloakroom: the cloth pages, then the helmet pages, numbered on.

void CloakroomPagesController::Subscribe() {
  PagesControllerBase::Subscribe();
  // Each handler is taken off before it is added, so subscribing twice does not make it run twice
  // for one event.
  Events::CloakroomSelectionUpdate -= Bind<&CloakroomPagesController::OnCloakroomSelectionUpdate>(this);
  Events::CloakroomCellInfoUpdateRequest -=
      Bind<&CloakroomPagesController::OnCloakroomCellInfoUpdateRequest>(this);
  Events::CloakroomSelectionUpdate += Bind<&CloakroomPagesController::OnCloakroomSelectionUpdate>(this);
  Events::CloakroomCellInfoUpdateRequest +=
      Bind<&CloakroomPagesController::OnCloakroomCellInfoUpdateRequest>(this);
}

void CloakroomPagesController::Unsubscribe() {
  PagesControllerBase::Unsubscribe();
  Events::CloakroomSelectionUpdate -= Bind<&CloakroomPagesController::OnCloakroomSelectionUpdate>(this);
  Events::CloakroomCellInfoUpdateRequest -=
      Bind<&CloakroomPagesController::OnCloakroomCellInfoUpdateRequest>(this);
}

int CloakroomPagesController::pagesCount() const {
  return ClothManager::pagesCount() + HelmetManager::pagesCount();
}

StoreElementsPage& CloakroomPagesController::AddPage(int pageIndex) {
  StoreElementsPage& page = PagesControllerBase::AddPage(pageIndex);
  // Helmet cells keep the running number: after three cloth pages, page 3 asks the helmet manager
  // for cells 24 to 31, not 0 to 7.
  const bool cloth = pageIndex < ClothManager::pagesCount();
  for (int k = 0; k < cellsCountOnPage(); ++k) {
    const int index = pageIndex * cellsCountOnPage() + k;
    if (cloth) {
      page.AddElementAtIndex(ClothManager::GetClothCellData(index), k);
    } else {
      page.AddElementAtIndex(HelmetManager::GetHelmetCellData(index), k);
    }
  }
  Events::CloakroomSelectionUpdate.Call(EquipmentManager::GetEquipmentIndex());
  return page;
}

void CloakroomPagesController::SetPage(int page, bool animated) {
  currentPage = page;
  UpdatePoint();
  if (page < ClothManager::pagesCount()) {
    clothTypePanel->SetClothType(ClothManager::GetClothesInfo().GetPage(page).clothType, animated);
  } else {
    const auto type = HelmetManager::GetHelmetInfo().GetPageByIndex(page).helmetType;
    const auto& rows = SettingsManager::settings().helmetTypeSettings;
    const auto row = std::ranges::find(rows, type, &Managers::HelmetTypeSettings::helmetType);
    // The row supplies the panel's colour, so a helmet type without one cannot be shown.
    if (row == rows.end()) {
      throw Exceptions::Exception("The settings' helmetTypeSettings have no row for helmet type " +
                                  std::to_string(static_cast<int>(type)));
    }
    clothTypePanel->SetHelmetType(row->helmetTypeColor, helmetTitle, animated);
  }
  if (animated) {
    Events::CloakroomPageScrolled.Call();
  } else {
    scrollRect->SetNormalizedPosition(GetHorizontalScrollTarget());
  }
  UpdateActualPages();
}

// The worn top, bottom and helmet are all marked.
void CloakroomPagesController::OnCloakroomSelectionUpdate(int cellIndex) {
  // The manager handles the index before the worn data is read, so the marks include whatever it
  // changes.
  EquipmentManager::OnCloakroomSelectionUpdate(cellIndex);
  const EquipmentManager::EquipmentData worn = EquipmentManager::GetEquipmentData();
  ForEachElement([&worn](StoreElementBase& element) {
    element.SetSelection(worn.IsIndexMatching(element.GetCellIndex()));
  });
}

void CloakroomPagesController::OnCloakroomCellInfoUpdateRequest(int cellIndex) {
  ForEachElement([cellIndex](StoreElementBase& element) {
    if (element.GetCellIndex() == cellIndex) element.SetInfo(element.GetController()->GetCell());
  });
}

}  // namespace Velora::Application::Entities
