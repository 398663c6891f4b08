/*
 * Shows the store's bike, cloth and helmet cells and carries out what a click does to them. A page
 * picks an element class by the cell's lock type and takes the element from a pool; SetInfo then
 * attaches the controller that matches the cell's class. The element decides how a locked cell may
 * be opened, by gems, videos or a social page, while the controller does the unlocking through the
 * managers and raises the events that tell the rest of the game. Those events may refresh the very
 * element that caused them, so click code holds its own reference to the controller.
 */
#include "game/ui/store/store_elements.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "framework/core/exceptions.h"
#include "framework/managers/pools_manager.h"
#include "framework/services/media.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/model_images_manager.h"

namespace Velora::Application::Entities {

using Managers::BikesManager;
using Managers::ClothManager;
using Managers::CounterManager;
using Managers::DailyRewardManager;
using Managers::HelmetManager;
using Managers::ModelImagesManager;
using Managers::StatesManager;
using Velora::Managers::PoolsManager;

namespace {

std::string UpperCase(std::string text) {
  // The parameter is unsigned because std::toupper is undefined for negative values other than
  // EOF, which a plain char can yield for non-ASCII bytes.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// Bike cells.

void StoreElementControllerBike::UpdateTexture(const Texture& texture) {
  // SetInfo asks for a picture only when the cell is filled, so a null bike here means
  // inconsistent data and is reported with the cell's index.
  if (!controlledCell.bikeData) {
    throw Exceptions::Exception("Bike cell " + std::to_string(controlledCell.index) +
                                " is filled but has no bike");
  }
  ModelImagesManager::RenderBikeToTexture(texture, *controlledCell.bikeData);
}

// The selection goes first; it takes effect through the unlock event, once the cell holds its bike.
void StoreElementControllerBike::UnlockElementForFree() {
  // A social page's event reaches every subscribed element of its network, those with filled cells
  // too. Without this test they would be given another bike.
  if (controlledCell.state != BaseCell::State::Locked) return;
  const int index = controlledCell.index;
  Events::StoreBikeSelectionUpdate.Call(index);
  BikesManager::AddNewBikeToCell(index);
  Events::StoreBikeSocialUnlock.Call(index);
}

int StoreElementControllerBike::GetElementPrice() {
  return BikesManager::GetUnlockCellPrice(controlledCell.index);
}

void StoreElementControllerBike::UnlockElementForGems() {
  if (!controlledCell.IsPurchasable()) return;
  const int index = controlledCell.index;
  Events::StoreBikeSelectionUpdate.Call(index);
  // The price is asked for and taken while the cell is still locked, before the new bike goes in.
  // The counters are saved last, once the whole purchase is done.
  CounterManager::RemoveGems(GetElementPrice());
  BikesManager::AddNewBikeToCell(index);
  Events::StoreBikeBought.Call(index);
  CounterManager::Save();
}

int StoreElementControllerBike::GetDailyRewardDay() {
  // The day is looked up by the cell's position within its page; the overall index is not passed
  // on.
  return DailyRewardManager::GetBikeDay(BikesManager::GetCellIndexInPage(controlledCell.index));
}

void StoreElementControllerBike::IncrementWatchedVideosCount() {
  BikesManager::AddWatchedVideoToCell(controlledCell.index);
}

void StoreElementControllerBike::SelectItem() {
  Events::StoreBikeSelectSoundRequest.Call();
  Events::StoreBikeSelectionUpdate.Call(controlledCell.index);
}

// The bike is already the selected one, so no selection event is needed before leaving for the
// menu.
void StoreElementControllerBike::ClickWhenItemSelected() {
  StatesManager::ChangeState(StatesManager::State::Menu);
}

// Cloth cells.

void StoreElementControllerCloth::UpdateTexture(const Texture& texture) {
  ModelImagesManager::RenderClothToTexture(texture, controlledCell.clothData);
}

// As a bike cell is unlocked for its videos or its social page: a purchase without the gems.
void StoreElementControllerCloth::UnlockElementForFree() {
  if (controlledCell.state == BaseCell::State::Locked) Unlock(false);
}

int StoreElementControllerCloth::GetElementPrice() {
  return ClothManager::GetUnlockCellPrice(controlledCell.index);
}

void StoreElementControllerCloth::UnlockElementForGems() {
  if (!controlledCell.IsPurchasable()) return;
  Unlock(true);
  CounterManager::Save();
}

// Shared by the free and the paid path. It does not check the cell's state, so both callers do
// that first; only the paid path saves the counters afterwards. The equipment request precedes the
// selection update, the same order as in SelectItem.
void StoreElementControllerCloth::Unlock(bool forGems) {
  const int index = controlledCell.index;
  Events::EquipmentChangedRequest.Call(index);
  Events::CloakroomSelectionUpdate.Call(index);
  if (forGems) CounterManager::RemoveGems(GetElementPrice());
  ClothManager::AddNewClothToCell(index);
  Events::CloakroomClothBought.Call(index);
}

void StoreElementControllerCloth::IncrementWatchedVideosCount() {
  ClothManager::AddWatchedVideoToCell(controlledCell.index);
}

void StoreElementControllerCloth::SelectItem() {
  Events::EquipmentChangedRequest.Call(controlledCell.index);
  Events::CloakroomSelectionUpdate.Call(controlledCell.index);
}

void StoreElementControllerCloth::ClickWhenItemSelected() {
  Events::CloakroomSelectionUpdate.Call(controlledCell.index);
  StatesManager::ChangeState(StatesManager::State::Menu);
}

std::string StoreElementControllerCloth::GetDescription() {
  // Letter case does not matter to StoreElementGems, which turns the whole text into capitals.
  return "new\n" + ClothManager::GetClothTypeName(controlledCell.clothData.clothType);
}

// Helmet cells.

void StoreElementControllerHelmet::UpdateTexture(const Texture& texture) {
  ModelImagesManager::RenderHelmetToTexture(texture, controlledCell.helmetData);
}

void StoreElementControllerHelmet::UnlockElementForFree() {
  if (controlledCell.state == BaseCell::State::Locked) Unlock(false);
}

int StoreElementControllerHelmet::GetElementPrice() {
  return HelmetManager::GetUnlockCellPrice(controlledCell.index);
}

void StoreElementControllerHelmet::UnlockElementForGems() {
  if (!controlledCell.IsPurchasable()) return;
  Unlock(true);
  CounterManager::Save();
}

// Follows the cloth version, but raises no equipment request. The callers have already checked the
// cell's state.
void StoreElementControllerHelmet::Unlock(bool forGems) {
  const int index = controlledCell.index;
  Events::CloakroomSelectionUpdate.Call(index);
  if (forGems) CounterManager::RemoveGems(GetElementPrice());
  HelmetManager::AddNewHelmetToCell(index);
  Events::CloakroomHelmetBought.Call(index);
}

void StoreElementControllerHelmet::IncrementWatchedVideosCount() {
  HelmetManager::AddWatchedVideoToCell(controlledCell.index);
}

void StoreElementControllerHelmet::SelectItem() {
  Events::CloakroomSelectionUpdate.Call(controlledCell.index);
}

void StoreElementControllerHelmet::ClickWhenItemSelected() {
  Events::CloakroomSelectionUpdate.Call(controlledCell.index);
  StatesManager::ChangeState(StatesManager::State::Menu);
}

std::string StoreElementControllerHelmet::GetDescription() {
  return controlledCell.helmetData.helmetType == Managers::HelmetData::HelmetType::Default ? "NEW\nHELMET"
                                                                                           : "EPIC\nHELMET";
}

// Elements.

namespace {

// A controller holds nothing but its cell, and cells last for the whole process: each cell gets one, made
// the first time it is shown, so that a grid built again at every show makes nothing new.
template <class Made, class Cell>
const StoreElementBase::Controller& ControllerOf(Cell& cell) {
  // Each pair of controller and cell class has its own map, keyed by the cell's address, so cells
  // must not move in memory. Since a cell always yields the same controller, SetInfo can compare
  // controllers to tell whether the cell has changed. The returned reference stays valid because
  // std::map does not relocate its entries.
  static std::map<const Cell*, StoreElementBase::Controller> made;
  StoreElementBase::Controller& controller = made[&cell];
  if (!controller) controller = std::make_shared<Made>(cell);
  return controller;
}

}  // namespace

// One texture for the life of the object, kept across pool cycles.
void StoreElementBase::OnAwake() {
  ExtendedButton::OnAwake();
  previewTexture = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 24);
  // The image is optional; the texture is made either way, so UpdateTexture has a target.
  if (previewImg) previewImg->texture = previewTexture;
}

void StoreElementBase::OnCreate() {
  ExtendedButton::OnCreate();
  // SetInfo leaves the selection alone, so it is cleared here; a reused element could otherwise
  // appear with the frame of the cell it showed before.
  isSelected = false;
  selection->gameObject().SetActive(false);
}

void StoreElementBase::SetInfo(BaseCell& cell) {
  const Controller shown = elementController;
  if (auto* bike = dynamic_cast<BikeCell*>(&cell)) {
    elementController = ControllerOf<StoreElementControllerBike>(*bike);
  } else if (auto* cloth = dynamic_cast<ClothCell*>(&cell)) {
    elementController = ControllerOf<StoreElementControllerCloth>(*cloth);
  } else if (auto* helmet = dynamic_cast<HelmetCell*>(&cell)) {
    elementController = ControllerOf<StoreElementControllerHelmet>(*helmet);
  }
  // Refreshing the same cell keeps the visit going, so a video asked for before the refresh still
  // counts. A different cell ends it, and the late answer is not credited to the wrong cell.
  if (elementController != shown) visit.End();
  switch (cell.state) {
    case BaseCell::State::Filled:
      lockedInfo->gameObject().SetActive(false);
      previewNode->gameObject().SetActive(true);
      if (elementController) {
        elementController->UpdateTexture(previewTexture);
      }
      break;
    case BaseCell::State::Locked:
      lockedInfo->gameObject().SetActive(true);
      previewNode->gameObject().SetActive(false);
      // Overrides use elementController without a null check, so this call has to come after the
      // controller is chosen.
      SetLockedInfo();
      break;
    case BaseCell::State::None: break;
  }
}

void StoreElementBase::SetSelection(bool selected) {
  isSelected = selected;
  Node& frame = *selection;
  if (!selected) {
    frame.gameObject().SetActive(false);
    return;
  }
  frame.gameObject().SetActive(true);
  // Hiding the frame does not stop its loop here, and selecting twice would start a second one.
  // The old tweens are dropped first, and the fade returns to 1 because they may have stopped
  // midway.
  frame.StopTweens();
  frame.SetFade(1);
  // One pulse lasts 0.6 seconds: 0.3 down to invisible and 0.3 back to full.
  frame.Sequence({frame.Fade(0.3f, 0).SetEase(Ease::InSine), frame.Fade(0.3f, 1).SetEase(Ease::OutSine),
                  frame.Loops(), frame.Name(selectionTweenName)});
}

// The controller is held for the whole click: a handler of the events it raises may refresh this element,
// which replaces its controller.
void StoreElementBase::OnStoreElementButtonClicked() {
  // Raised before any test, so a click is announced even when the element has no cell.
  Events::StoreElementClicked.Call();
  const Controller controller = elementController;
  if (!controller) return;
  // Tested ahead of the cell's state. The first click on a filled bike cell asks for its
  // selection; once SetSelection has marked the element, the next click opens the menu.
  if (isSelected) {
    controller->ClickWhenItemSelected();
    return;
  }
  switch (controller->GetCell().state) {
    case BaseCell::State::Filled: controller->SelectItem(); break;
    case BaseCell::State::Locked: OnClickedWhenLocked(); break;
    case BaseCell::State::None: break;
  }
}

void StoreElementBase::UnlockElementForFree() {
  // No state test is needed here, as the controllers ignore cells that are not locked.
  if (const Controller controller = elementController) controller->UnlockElementForFree();
}

// Smaller than the buttons' shake, and silent.
void StoreElementBase::Shake() {
  // The moves are relative, so a shake cut short would leave the element off its place; it is put
  // back first. The steps pass through -7, 7, -3 and 0, ending where they began after 0.4 seconds.
  StopTweens();
  SetPosition(defaultPosition);
  Sequence({MoveBy(0.1f, -7, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, 14, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, -10, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, 3, 0, true).SetEase(Ease::InCubic), Name(shakeTweenName)});
}

void StoreElementGems::SetInfo(BaseCell& cell) {
  StoreElementBase::SetInfo(cell);
  // The base call has set the controller by now. The description is filled in for locked and
  // filled cells alike.
  if (elementController) descriptionText->SetText(UpperCase(elementController->GetDescription()));
}

void StoreElementGems::SetLockedInfo() { unlockPriceText->SetData({elementController->GetElementPrice()}); }

// The count is checked here, so the controller never charges more gems than there are.
void StoreElementGems::OnClickedWhenLocked() {
  const Controller controller = elementController;
  const int price = controller->GetElementPrice();
  // An exact match is enough: with a price of 50, 50 gems buy the cell and leave none, while 49
  // lead to the shake and both denial events.
  if (CounterManager::values().gems >= price) {
    controller->UnlockElementForGems();
    return;
  }
  Shake();
  Events::DeniedPurchase.Call();
  Events::DeniedGemsPurchase.Call();
}

void StoreElementVideo::SetLockedInfo() {
  const BaseCell& cell = elementController->GetCell();
  videosCountText->SetData({cell.watchedVideosCount, cell.watchedVideosNeeded});
  // A fill still running from an earlier video would overwrite the progress set here.
  videosCountProgress->StopTweens();
  videosCountProgress->SetProgress(cell.GetVideosProgress());
}

// The answer comes in a later frame: it counts only while the element still shows the cell of the press
// on a screen in view.
void StoreElementVideo::OnClickedWhenLocked() {
  AskVideo<&StoreElementVideo::OnVideoResult>(placement, *this);
}

void StoreElementVideo::OnVideoResult(bool rewarded) {
  if (!rewarded) {
    Shake();
    Events::DeniedPurchase.Call();
    return;
  }
  // Held: the unlock's events may refresh this element.
  const Controller controller = elementController;
  // Counted before anything is drawn: `cell` refers to the live cell, so the text and the bar
  // below show the new number. With three videos needed, the second shows 2 of 3 and returns; the
  // third goes on to unlock.
  controller->IncrementWatchedVideosCount();
  const BaseCell& cell = controller->GetCell();
  videosCountText->SetData({cell.watchedVideosCount, cell.watchedVideosNeeded});
  Node& fill = *videosCountProgress;
  fill.StopTweens();
  fill.Sequence({fill.Progress(fillTime, cell.GetVideosProgress())});
  if (cell.watchedVideosCount < cell.watchedVideosNeeded) return;
  // Ended before the unlock, so that an answer still pending from another press no longer counts
  // towards a cell that is already open.
  visit.End();
  controller->UnlockElementForFree();
}

void StoreElementDaily::SetLockedInfo() {
  // Only bike cells work out a day; the cloth and helmet controllers return 1.
  dailyRewardDaysText->SetData({elementController->GetDailyRewardDay()});
}

void StoreElementDaily::OnClickedWhenLocked() {
  // A click cannot open a daily cell, so it is treated as a refused purchase.
  Shake();
  Events::DeniedPurchase.Call();
}

void StoreElementQuestion::OnClickedWhenLocked() {
  Shake();
  Events::DeniedPurchase.Call();
}

// The click only opens the page. The unlock follows from FacebookOpened, through OnOpened; the
// Instagram and Twitter elements work the same way with their own events.
void StoreElementFacebook::OnClickedWhenLocked() { Media::OpenPublisherFacebook(); }

void StoreElementFacebook::Subscribe() {
  StoreElementSocial::Subscribe();
  Events::FacebookOpened += Bind<&StoreElementSocial::OnOpened>(this);
}

void StoreElementFacebook::Unsubscribe() {
  StoreElementSocial::Unsubscribe();
  // Must name the same method and object as the binding in Subscribe, or the handler would stay
  // attached.
  Events::FacebookOpened -= Bind<&StoreElementSocial::OnOpened>(this);
}

void StoreElementInstagram::OnClickedWhenLocked() { Media::OpenPublisherInstagram(); }

void StoreElementInstagram::Subscribe() {
  StoreElementSocial::Subscribe();
  Events::InstagramOpened += Bind<&StoreElementSocial::OnOpened>(this);
}

void StoreElementInstagram::Unsubscribe() {
  StoreElementSocial::Unsubscribe();
  Events::InstagramOpened -= Bind<&StoreElementSocial::OnOpened>(this);
}

void StoreElementTwitter::OnClickedWhenLocked() { Media::OpenPublisherTwitter(); }

void StoreElementTwitter::Subscribe() {
  StoreElementSocial::Subscribe();
  Events::TwitterOpened += Bind<&StoreElementSocial::OnOpened>(this);
}

void StoreElementTwitter::Unsubscribe() {
  StoreElementSocial::Unsubscribe();
  Events::TwitterOpened -= Bind<&StoreElementSocial::OnOpened>(this);
}

// Pages.

const std::map<BaseCell::LockedType, const std::type_info*>& StoreElementsPage::cellsTypes() {
  using LockedType = BaseCell::LockedType;
  // Rent and Duel share one class, as neither can be opened from the store. None is left out, so a
  // cell with that lock type makes AddElementAtIndex throw. A newly added lock type needs an entry
  // here.
  static const std::map<LockedType, const std::type_info*> types{
      {LockedType::Gems, &typeid(StoreElementGems)},
      {LockedType::Instagram, &typeid(StoreElementInstagram)},
      {LockedType::Twitter, &typeid(StoreElementTwitter)},
      {LockedType::Facebook, &typeid(StoreElementFacebook)},
      {LockedType::Video, &typeid(StoreElementVideo)},
      {LockedType::Rent, &typeid(StoreElementQuestion)},
      {LockedType::Daily, &typeid(StoreElementDaily)},
      {LockedType::Duel, &typeid(StoreElementQuestion)},
  };
  return types;
}

void StoreElementsPage::OnAwake() {
  Element::OnAwake();
  // Slots run parallel to the containers. AddElementAtIndex checks its index against the
  // containers only, so both vectors must keep the same length.
  storeElements.assign(storeElementContainers.size(), nullptr);
}

// Disposing the page has already sent the elements below it back to their pools.
void StoreElementsPage::OnDispose() {
  Element::OnDispose();
  ClearElements();
}

void StoreElementsPage::ClearElements() {
  // Taken by reference so that the slot itself is emptied; the vector keeps its length and can be
  // filled again.
  for (StoreElementBase*& element : storeElements) {
    if (element) element->Dispose();
    element = nullptr;
  }
}

void StoreElementsPage::AddElementAtIndex(BaseCell& cell, int k) {
  if (k < 0 || k >= std::ssize(storeElementContainers)) return;
  // The slot is emptied before the steps that may throw, so a failure leaves it null and not
  // pointing at a disposed element.
  if (StoreElementBase* old = std::exchange(storeElements[k], nullptr)) old->Dispose();
  // The lock type decides the class even for a filled cell: a bike bought with gems is still shown
  // by StoreElementGems.
  const auto type = cellsTypes().find(cell.lockedType);
  if (type == cellsTypes().end()) {
    throw Exceptions::Exception("Store cell " + std::to_string(cell.index) +
                                " has no element for lock type " +
                                std::to_string(static_cast<int>(cell.lockedType)));
  }
  auto& element = *PoolsManager::CreateElement(*type->second).As<StoreElementBase>();
  // SetInfo can throw, for example for a filled bike cell without a bike. The page does not own
  // the element yet, so it is disposed of here before the error goes on.
  try {
    element.SetInfo(cell);
  } catch (...) {
    element.Dispose();
    throw;
  }
  // Attached and recorded only once it is fully set up, so the page never holds a half-filled
  // element.
  element.SetParent(storeElementContainers[k], false);
  storeElements[k] = &element;
}

}  // namespace Velora::Application::Entities
