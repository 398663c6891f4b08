/*
 * Runs the two result screens of a race. Both hear the same finish event, but their conditions
 * exclude each other: Complete takes won races and the tutorial, Lose takes the remaining ones,
 * and neither opens for PVP. Each then enters in stages, or all at once when the player comes back
 * from the settings. Leaving follows one order on both: block further presses, lift a pause,
 * animate the coins if there are any, wait, hide, and only then change the state.
 */
#include "game/ui/results/complete.h"

#include "engine/render/particles.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/flow/utils.h"
#include "game/progression/levels_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kPanelTime = 0.2f;
constexpr float kButtonTime = 0.4f;
constexpr float kOfferDelay = 0.25f;
constexpr float kCollectDelay = 0.5f;
constexpr float kSocialDelay = 0.7f;
// A crash shows no video offer, so the collect button moves up into the offer's place at 0.25 and
// the social group follows at 0.45. That keeps the same gap of 0.2 as between 0.5 and 0.7.
constexpr float kCrashedSocialDelay = 0.45f;
constexpr float kRateAfterSocial = 0.4f;
constexpr float kStarsDelay = 0.2f;
constexpr float kCompleteCollectWait = 1;
constexpr float kLoseWait = 0.25f;
constexpr float kLoseCollectWait = 0.8f;

bool IsPlayerCrashed() {
  const Entities::Player* player = PlayerManager::player();
  // Without a player the answer is no, so a true result also tells the caller that player() is not
  // null.
  return player && player->GetState() == Entities::Character::State::Crash;
}

bool IsSocialGroupActive(const SocialButtonsGroup* group) {
  // The group is optional, and it may exist but be switched off.
  return group && group->gameObject().activeSelf();
}

// A restart does not clear a pause: the next race would start frozen.
void ResumeIfPaused() {
  if (StatesManager::IsPaused()) Events::Resume.Call();
}

}  // namespace

// Complete

void Complete::Subscribe() {
  Finish::Subscribe();
  Events::FinishState += Bind<&Complete::OnFinishState>(this);
  Events::MenuState += Bind<&Complete::OnMenuState>(this);
  Events::StoreState += Bind<&Complete::OnStoreState>(this);
  Events::SettingsState += Bind<&Complete::OnSettingsState>(this);
}

void Complete::Unsubscribe() {
  Finish::Unsubscribe();
  Events::FinishState -= Bind<&Complete::OnFinishState>(this);
  Events::MenuState -= Bind<&Complete::OnMenuState>(this);
  Events::StoreState -= Bind<&Complete::OnStoreState>(this);
  Events::SettingsState -= Bind<&Complete::OnSettingsState>(this);
}

void Complete::OnFinishState() {
  // The tutorial counts as completed whatever its result was.
  if ((LevelsManager::currentLevelSucceed() || LevelsManager::isTutorial()) && !LevelsManager::IsPVP())
    Show();
}

void Complete::ShowScreen() {
  // On the way back from the settings the player has already seen the entrance, so it is not
  // played again.
  StatesManager::previousState() == State::Settings ? ShowImmediately() : ShowAnimated();
}

void Complete::OnStartShowing() {
  Finish::OnStartShowing();
  const bool tutorial = LevelsManager::isTutorial();
  // Both loops set their nodes either way, because the screen is reused and a tutorial may be
  // followed by a normal race.
  for (Node* node : {static_cast<Node*>(tutorialCup), static_cast<Node*>(texts.tutorialCompleted)}) {
    tutorial ? ActivateNode(*node) : node->Deactivate();
  }
  for (Node* node : {static_cast<Node*>(texts.win), static_cast<Node*>(texts.place), defaultCup}) {
    tutorial ? node->Deactivate() : ActivateNode(*node);
  }
  // Runs after the base's OnStartShowing, so the tutorial has the last word on the video buttons.
  if (tutorial) {
    videoButtonGems->Deactivate();
    videoButtonCoins->Deactivate();
  }
}

void Complete::OnFinishShowing() {
  Finish::OnFinishShowing();
  // Requested only once the screen is fully up.
  if (LevelsManager::isTutorial()) Events::TutorialFinishRequest.Call();
}

void Complete::ShowAnimated() {
  const float delay = GetShowingDelay();
  ResetVideoButtons();
  ScaleNodeFromZero(*animatedParent, kPanelTime, delay, Ease::OutSine);
  engine::ParticleSystem* const stars = cupStars;
  // The stars burst when the panel has reached full size, 0.2 seconds after its start.
  Sequence({Delay(delay + kPanelTime, [stars] { stars->Play(); })});
  ActivateRayAnimation();
  if (!LevelsManager::isTutorial()) {
    // Has to come before the test below, which asks whether the refresh left a button active.
    RefreshVideoRewardButtonState(true);
    if (IsVideoButtonActive()) {
      ScaleNodeFromZero(*GetVideoRewardButton(), kButtonTime, delay + kOfferDelay, Ease::OutBack);
    }
  }
  ScaleNodeFromZero(*collectButton, kButtonTime, delay + kCollectDelay, Ease::OutBack);
  if (IsSocialGroupActive(socialButtonsGroup)) {
    SocialButtonsGroup* const social = socialButtonsGroup;
    social->ActivateNextSocialButton();
    ScaleNodeFromZero(*social, kButtonTime, delay + kSocialDelay, Ease::OutBack);
    // The rate animation starts at delay + 1.1, just as the group finishes growing: it begins at
    // 0.7 and takes 0.4.
    Sequence(
        {Delay(delay + kSocialDelay + kRateAfterSocial, [social] { social->PlayRateButtonAnimation(); })});
  }
}

void Complete::ShowImmediately() {
  // Running tweens are stopped before the scales are set, or they would go on and overwrite them.
  animatedParent->StopTweens();
  collectButton->StopTweens();
  if (socialButtonsGroup) socialButtonsGroup->StopTweens();
  ActivateRayAnimation();
  animatedParent->SetScale(1);
  if (!LevelsManager::isTutorial()) {
    // There may be no offer button, in which case nothing needs to be restored.
    if (ExtendedButton* offer = GetVideoRewardButton()) {
      offer->StopTweens();
      offer->SetScale(1);
    }
  }
  collectButton->SetScale(1);
  collectButton->EnableInteractions();
  cupStars->Play();
  if (socialButtonsGroup) {
    socialButtonsGroup->SetScale(1);
    socialButtonsGroup->PlayRateButtonAnimation();
  }
}

void Complete::OnFocusChanged(bool focused) {
  Screen::OnFocusChanged(focused);
  if (!focused) collectButton->SetScale(1);
}

void Complete::ActivateRayAnimation() {
  rays->StopAnimations();
  // The figure is reset before the loop starts, so each showing begins from the same pose.
  rays->Reset();
  rays->StartAnimation(0, "Idle", true);
}

void Complete::OnCollectButtonClicked() {
  visit.End();
  // A second press during the wait would collect and change the state again.
  collectButton->DisableInteractions();
  // Resumed first: the wait below would not run on in a pause.
  ResumeIfPaused();
  float wait = 0;
  // Without coins there is nothing to animate and the wait is 0; with coins the screen stays for 1
  // second.
  if (CounterManager::values().levelCoins > 0) {
    AnimateCollect();
    wait = kCompleteCollectWait;
  }
  Sequence({Delay(wait, [this] { FadeHide([] { StatesManager::ChangeState(State::Menu); }); })});
  // Raised at the press and not after the wait, so listeners do not depend on the delayed hide.
  Events::FinishNextButtonClicked.Call();
  Events::AdSquareHideRequest.Call();
}

// Lose

void Lose::Subscribe() {
  Finish::Subscribe();
  Events::FinishState += Bind<&Lose::OnFinishState>(this);
  Events::MenuState += Bind<&Lose::OnMenuState>(this);
  Events::SettingsState += Bind<&Lose::OnSettingsState>(this);
  Events::StoreState += Bind<&Lose::OnStoreState>(this);
}

void Lose::Unsubscribe() {
  Finish::Unsubscribe();
  Events::FinishState -= Bind<&Lose::OnFinishState>(this);
  Events::MenuState -= Bind<&Lose::OnMenuState>(this);
  Events::SettingsState -= Bind<&Lose::OnSettingsState>(this);
  Events::StoreState -= Bind<&Lose::OnStoreState>(this);
}

std::string_view Lose::NextHint() {
  // Moves on first and then reads, so with three texts a counter at 0 gives 1, 2, 0 in turn. The
  // list must not be empty, as the modulo would divide by zero.
  finishedNotFirstCounter = (finishedNotFirstCounter + 1) % static_cast<int>(finishedNotFirstTexts.size());
  return finishedNotFirstTexts[static_cast<size_t>(finishedNotFirstCounter)];
}

void Lose::OnFinishState() {
  // The exact opposite of Complete's condition, with PVP left out of both. A change to one needs
  // the same change to the other, or a finish could open both screens or none.
  if (LevelsManager::currentLevelSucceed() || LevelsManager::isTutorial() || LevelsManager::IsPVP()) return;
  if (IsPlayerCrashed()) {
    // The player can be used without a null check here, because IsPlayerCrashed has just ruled
    // that out.
    if (PlayerManager::player()->IsFlipStarted()) texts.lose->SetText(crashedFlipText);
    texts.place->Deactivate();
    ActivateNode(*texts.title);
  } else {
    // Only a race run to the end takes a hint, so crashes do not use up the rotation.
    texts.lose->SetText(NextHint());
    texts.title->Deactivate();
    ActivateNode(*texts.place);
    const int position = CharactersManager::GetPlayerPosition();
    // The number and its ending are separate texts and have to be set from the same position.
    texts.place->SetText(std::to_string(position));
    texts.placeEnding->SetText(Utils::Position(static_cast<float>(position)));
  }
  Show();
}

void Lose::ShowScreen() {
  StatesManager::previousState() == State::Settings ? ShowImmediately() : ShowAnimated();
}

void Lose::ShowAnimated() {
  const float delay = GetShowingDelay();
  // Read once, so that the offer, the button's delay and the social group's delay all follow the
  // same answer.
  const bool crashed = IsPlayerCrashed();
  ResetVideoButtons();
  ScaleNodeFromZero(*animatedParent, kPanelTime, delay, Ease::OutSine);
  RefreshVideoRewardButtonState(!crashed);
  if (!crashed) {
    ScaleNodeFromZero(*collectButton, kButtonTime, delay + kCollectDelay, Ease::OutBack);
    if (IsVideoButtonActive()) {
      ScaleNodeFromZero(*GetVideoRewardButton(), kButtonTime, delay + kOfferDelay, Ease::OutBack);
    }
  } else {
    // With no offer on screen the button starts at 0.25 instead of 0.5.
    ScaleNodeFromZero(*collectButton, kButtonTime, delay + kOfferDelay, Ease::OutBack);
  }
  if (IsSocialGroupActive(socialButtonsGroup)) {
    SocialButtonsGroup* const social = socialButtonsGroup;
    const float socialDelay = delay + (crashed ? kCrashedSocialDelay : kSocialDelay);
    social->ActivateNextSocialButton();
    ScaleNodeFromZero(*social, kButtonTime, socialDelay, Ease::OutBack);
    Sequence({Delay(socialDelay + kRateAfterSocial, [social] { social->PlayRateButtonAnimation(); })});
  }
}

void Lose::ShowImmediately() {
  ExtendedButton* offer = GetVideoRewardButton();
  // The offer and the social group may be null. The casts keep a null pointer null, and the loop
  // skips it.
  for (Node* node : {animatedParent, static_cast<Node*>(collectButton), static_cast<Node*>(offer),
                     static_cast<Node*>(socialButtonsGroup)}) {
    if (!node) continue;
    node->StopTweens();
    node->SetScale(1);
  }
  collectButton->EnableInteractions();
  if (socialButtonsGroup) socialButtonsGroup->PlayRateButtonAnimation();
}

void Lose::OnRestartButtonClicked() {
  visit.End();
  // A second press would pay and restart twice.
  collectButton->DisableInteractions();
  // Unlike Complete, this screen waits 0.25 seconds even without coins, and 0.8 with them.
  float wait = kLoseWait;
  if (CounterManager::values().levelCoins > 0) {
    AnimateCollect();
    wait = kLoseCollectWait;
  }
  // Settled at the press and captured by value, so the delayed callback does not ask again whether
  // this was the tutorial.
  const State target = LevelsManager::isTutorial() ? State::MenuTutorial : State::Menu;
  // Resumed first: the wait below would not run on in a pause.
  ResumeIfPaused();
  Sequence({Delay(wait, [this, target] { Hide([target] { StatesManager::ChangeState(target); }); })});
  Events::FinishRestartButtonClicked.Call();
  Events::AdSquareHideRequest.Call();
}

}  // namespace Velora::Application::Screens
