/*
 * Offers a bike for a rewarded video: first to try, then, once it has been tried, to take.
 * OnStartShowing chooses the offer and stores its bike in bikeDataForRent, which OnTryAnswer later
 * rents. The bike is drawn by a separate camera into a texture that the screen shows as an image.
 * Each way out ends the visit before it changes the state.
 */
#include "game/ui/menu/rent.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bike.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Screens {

using namespace Managers;
using State = StatesManager::State;

void Rent::OnAwake() {
  Screen::OnAwake();
  // The screen and the camera share ownership of the texture.
  renderTexture = std::make_shared<engine::RenderTexture>(textureWidth, textureHeight, textureDepth);
  camera->targetTexture = renderTexture;
  // Both poses are read before anything moves them, because each showing returns to them.
  defaultBikeRotation = bikeParent->GetRotation();
  defaultSkeletonPosition = skeletonNode->GetPosition();
}

void Rent::Subscribe() {
  Screen::Subscribe();
  SubscribeChildrenOfType<Entities::PlayerSkeleton>();
  Events::MenuState += Bind<&Rent::OnMenuState>(this);
  Events::RentState += Bind<&Rent::OnRentState>(this);
  Events::StoreState += Bind<&Rent::OnStoreState>(this);
  Events::MenuTutorialState += Bind<&Rent::OnMenuTutorialState>(this);
}

void Rent::Unsubscribe() {
  Screen::Unsubscribe();
  UnsubscribeChildrenOfType<Entities::PlayerSkeleton>();
  Events::MenuState -= Bind<&Rent::OnMenuState>(this);
  Events::RentState -= Bind<&Rent::OnRentState>(this);
  Events::StoreState -= Bind<&Rent::OnStoreState>(this);
  Events::MenuTutorialState -= Bind<&Rent::OnMenuTutorialState>(this);
}

void Rent::OnStartShowing() {
  // Both buttons go off first, so that the branch below leaves exactly one offer up.
  tryButton->Deactivate();
  takeButton->Deactivate();
  Entities::ExtendedButton* offer = nullptr;
  if (BikesManager::IsCurrentBikeRented()) {
    // The bike that was tried, also when the screen itself never offered it.
    bikeDataForRent = BikesManager::GetCurrentPlayerBikeData();
    offer = takeButton;
  } else {
    // A fresh draw at each showing, so the bike may differ from the one offered last time.
    bikeDataForRent = BikesManager::GetRandomBikeData();
    offer = tryButton;
  }
  offer->Activate();
  ScaleNodeFromZero(*offer, buttonScaleTime, 0, Ease::InSine);

  bikeName->SetText(bikeDataForRent.GetName());
  skeletonNode->SetPosition(defaultSkeletonPosition);
  bikePreview->Activate();
  bikePreview->SetSkin(bikeDataForRent);

  // The way to refuse appears after noThanksDelay, while the offer itself starts growing without
  // delay.
  ScaleNodeFromZero(*noThanksButton, buttonScaleTime, noThanksDelay, Ease::InSine);

  wheel->StopTweens();
  // Each loop adds a full turn and so ends where it began; the wheel rolls on without a jump.
  wheel->Sequence({wheel->RotateBy(wheelTurnTime, 360, 0, 0), wheel->Loops()});

  bikeParent->StopTweens();
  // The stopped rocking may have left the bike tilted, so it is put upright before the new one
  // starts. With a default x of 10 and a rockAngle of 4, it swings to 6 and back to 10.
  bikeParent->SetRotation(defaultBikeRotation);
  const Vector3 rocked = defaultBikeRotation - Vector3{rockAngle, 0, 0};
  bikeParent->Sequence({bikeParent->Rotate(rockTime, rocked, true).SetEase(Ease::InOutQuad),
                        bikeParent->Rotate(rockTime, defaultBikeRotation, true).SetEase(Ease::InOutQuad),
                        bikeParent->Loops()});
}

void Rent::OnFrame() {
  Screen::OnFrame();
  // Done each frame, so that the pedals keep following the foot as the skeleton moves.
  RotatePedals();
  rawImage->texture = camera->targetTexture;
}

void Rent::RotatePedals() {
  if (leftFootBone) bikePreview->BindPedalsBarToBone(*leftFootBone);
}

// A video answers in a later frame. Once the offer is gone its answer changes nothing: a second press on
// take would otherwise give the rented bike a second cell.
void Rent::OnTryButtonClicked() { AskVideo<&Rent::OnTryAnswer>(tryPlacement, *this); }

void Rent::OnTryAnswer(bool rewarded) {
  // Without a reward the visit stays open, so the player can press the button again.
  if (!rewarded) {
    tryButton->Shake();
    return;
  }
  visit.End();
  // The bike is rented before the state changes, so whatever answers MenuTutorial finds it in
  // place. The next showing then offers to take it, if it is still rented.
  BikesManager::SetRentedBike(bikeDataForRent);
  StatesManager::ChangeState(State::MenuTutorial);
}

void Rent::OnTakeButtonClicked() { AskVideo<&Rent::OnTakeAnswer>(takePlacement, *this); }

void Rent::OnTakeAnswer(bool rewarded) {
  if (!rewarded) {
    takeButton->Shake();
    return;
  }
  visit.End();
  // The Store state is entered while the bike still counts as rented, and the approval follows;
  // OnTryAnswer works the other way round.
  StatesManager::ChangeState(State::Store);
  BikesManager::ApproveRentedBike();
}

// Asks for no video. Ending the visit first means that a video requested earlier can no longer
// rent or approve the bike, and the rental is dropped before the menu returns.
void Rent::OnNoThanksButtonClicked() {
  visit.End();
  BikesManager::DismissRentedBike();
  StatesManager::ChangeState(State::Menu);
}

}  // namespace Velora::Application::Screens
