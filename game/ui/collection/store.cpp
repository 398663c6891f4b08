/*
 * Drives the bike store screen: the paged grid of cells, the title of the selected bike and the
 * effects of an unlock. Opening it takes the player's current bike as the selection and raises an
 * update request, which the screen answers itself by refreshing the title and building the grid
 * again. The title and the page both follow `currentCellIndex`, so it is set before either is
 * refreshed. Closing slides the grid out and clears it only when hiding has finished.
 */
#include "game/ui/collection/store.h"

#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/store_decor.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/not_enough_text_effect.h"

namespace Velora::Application::Screens {

using namespace Managers;
using Entities::BikeCell;
using State = StatesManager::State;

namespace {

// The time of one scale step: a plain title change has one, the pop after an unlock has two and so
// lasts 0.3 seconds.
constexpr float kTitleTime = 0.15f;

}  // namespace

void Store::OnAwake() {
  Screen::OnAwake();
  // Read while the grid still stands at its authored height; the slides move it from there.
  slide.Record(*storePagesController);
}

void Store::Subscribe() {
  Events::StoreState += Bind<&Store::OnStoreState>(this);
  Events::MenuState += Bind<&Store::OnMenuState>(this);
  Events::StoreUpdateReqest += Bind<&Store::OnStoreUpdateReqest>(this);
  Events::StoreBikeSelectionUpdate += Bind<&Store::OnStoreBikeSelectionUpdate>(this);
  Events::BikeUnlockAnimationStart += Bind<&Store::OnBikeUnlockAnimationStart>(this);
  Events::BikeUnlockAnimationSkinShowed += Bind<&Store::OnBikeUnlockAnimationSkinShowed>(this);
  Events::BikeUnlockAnimationEnd += Bind<&Store::OnBikeUnlockAnimationEnd>(this);
  Events::DeniedGemsPurchase += Bind<&Store::OnDeniedGemsPurchase>(this);
}

// What Subscribe added, so that a destroyed screen leaves no handler behind.
void Store::Unsubscribe() {
  Events::StoreState -= Bind<&Store::OnStoreState>(this);
  Events::MenuState -= Bind<&Store::OnMenuState>(this);
  Events::StoreUpdateReqest -= Bind<&Store::OnStoreUpdateReqest>(this);
  Events::StoreBikeSelectionUpdate -= Bind<&Store::OnStoreBikeSelectionUpdate>(this);
  Events::BikeUnlockAnimationStart -= Bind<&Store::OnBikeUnlockAnimationStart>(this);
  Events::BikeUnlockAnimationSkinShowed -= Bind<&Store::OnBikeUnlockAnimationSkinShowed>(this);
  Events::BikeUnlockAnimationEnd -= Bind<&Store::OnBikeUnlockAnimationEnd>(this);
  Events::DeniedGemsPurchase -= Bind<&Store::OnDeniedGemsPurchase>(this);
}

void Store::OnStartShowing() {
  Screen::OnStartShowing();
  AnimateShow();
}

void Store::OnStartHiding() {
  Screen::OnStartHiding();
  // Ended before the slide, because the cells outlive this call and an answer could still reach
  // them while the grid moves.
  storePagesController->EndElementVisits();
  AnimateHide();
}

void Store::OnFinishHiding() {
  Screen::OnFinishHiding();
  // Clearing any earlier would empty the grid while it is still sliding down.
  storePagesController->Clear();
}

void Store::OnStoreState() {
  Show();
  // Set before the request, whose handler reads it for both the title and the page.
  currentCellIndex = BikesManager::GetCurrentPlayerBikeCell().index;
  Events::StoreUpdateReqest.Call();
  SetPageToCurrent(false);
}

void Store::SetPageToCurrent(bool animated) {
  // Whole division gives a page counted from zero: if a page held 6 cells, cell 13 would be on
  // page 2.
  storePagesController->SetPage(currentCellIndex / cellsCountOnPage(), animated);
}

void Store::OnStoreUpdateReqest() {
  UpdateTitle();
  UpdateCells();
}

void Store::UpdateTitle() {
  const BikeCell& cell = BikesManager::GetBikeCellData(currentCellIndex);
  // A filled cell without a bike has nothing to name: it shows as locked.
  if (cell.state == BikeCell::State::Locked || (cell.IsFilled() && !cell.bikeData)) {
    bikeTitlePanel->Deactivate();
    return;
  }
  // A cell that is neither locked nor filled leaves the title as it was. Past this line there is a
  // bike to read, since a filled cell without one has already returned above.
  if (cell.state != BikeCell::State::Filled) return;
  const BikeData& bike = *cell.bikeData;
  bikeTitlePanel->Activate();
  bikeNameText->SetText(bike.GetName());
  rarityPanel->SetRarity(bike.GetRarity(), false);
  Events::StoreTopTitleChanged.Call(bike.GetRarity());
  // The title change and the unlock pop share this tween name, so whichever starts last replaces
  // the other and the two never pull at the scale together.
  bikeTitlePanel->StopTween(titleTweenName);
  bikeTitlePanel->SetScale(0.7f);
  bikeTitlePanel->Sequence(
      {bikeTitlePanel->Scale(kTitleTime, 1).SetEase(Ease::OutSine), bikeTitlePanel->Name(titleTweenName)});
}

void Store::UpdateCells() {
  // The old cells go before the page is set, and the page points are made before the current one
  // is marked.
  storePagesController->Clear();
  SetPageToCurrent(false);
  storePagesController->GeneratePoints();
  storePagesController->UpdatePoint();
  // The store listens to this event too, but the index is unchanged, so its own handler returns at
  // once and no loop starts.
  Events::StoreBikeSelectionUpdate.Call(currentCellIndex);
}

// A bike given while the store is away (a daily bike, a duel prize) only moves the selection: the grid, built
// again when the store shows, is not made for nothing.
void Store::OnStoreBikeSelectionUpdate(int cellIndex) {
  // Also what stops the announcement made by UpdateCells from setting the page a second time.
  if (cellIndex == currentCellIndex) return;
  currentCellIndex = cellIndex;
  if (!isCreated) return;
  SetPageToCurrent(false);
  UpdateTitle();
}

// Input stays locked from here until OnBikeUnlockAnimationEnd, so the unlock animation has to
// report its end.
void Store::OnBikeUnlockAnimationStart() { Events::LockControlRequest.Call(); }

void Store::OnBikeUnlockAnimationEnd() { Events::UnlockControlRequest.Call(); }

// The new skin is on the showroom's bike: its cell and the title change with it, and the title pops.
void Store::OnBikeUnlockAnimationSkinShowed() {
  Events::StoreCellInfoUpdateRequest.Call(currentCellIndex);
  UpdateTitle();
  // UpdateTitle may just have started its own growth from 0.7. That is stopped here in favour of
  // the stronger pop: from 0.3 up to 1.2, then back to 1.
  bikeTitlePanel->StopTween(titleTweenName);
  bikeTitlePanel->SetScale(0.3f);
  bikeTitlePanel->Sequence({bikeTitlePanel->Scale(kTitleTime, 1.2f).SetEase(Ease::InSine),
                            bikeTitlePanel->Scale(kTitleTime, 1).SetEase(Ease::OutSine),
                            bikeTitlePanel->Name(titleTweenName)});
  const BikeCell& cell = BikesManager::GetBikeCellData(currentCellIndex);
  // The cell may hold no bike, and then there is no rarity to play.
  if (cell.bikeData) raritySpine->PlayAnimation(cell.bikeData->GetRarity());
}

// Other screens refuse gems too: the text floats only over the store.
void Store::OnDeniedGemsPurchase() {
  if (!isCreated) return;
  Node& spawn = *notEnoughTextSpawnPosition;
  const Vector3 at = spawn.GetPosition();
  // The text comes from a pool and starts at the x and y of the spawn node; its depth is not
  // passed on.
  Velora::Managers::PoolsManager::CreateElement<Entities::NotEnoughTextEffect>().StartMove(
      spawn, {at.x, at.y}, notEnoughGemsText);
}

void Store::OnBackButtonClicked() {
  Events::StoreBackButtonClicked.Call();
  // Hiding is left to OnMenuState, which runs when the menu's event comes.
  StatesManager::ChangeState(State::Menu);
}

void Store::AnimateShow() {
  backButton->Show();
  slide.Show(*storePagesController);
}

void Store::AnimateHide() {
  backButton->Hide();
  slide.Hide(*storePagesController);
}

}  // namespace Velora::Application::Screens
