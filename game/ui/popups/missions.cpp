/*
 * Runs the missions screen, from its entrance to the way out. The state event shows the screen,
 * UpdateInfo then builds one row per mission, and AnimateShow comes last because it walks the rows
 * just built. Rows come from a pool and are taken afresh at each refill. Below them stands either
 * the continue button or a video offer with a refusal, and an active mission always rules the
 * offer out. The state that led here decides the labels, the style of the entrance and where the
 * continue button goes.
 */
#include "game/ui/popups/missions.h"

#include <algorithm>
#include <memory>

#include "engine/core/scratch.h"
#include "framework/managers/prefabs_manager.h"
#include "framework/services/ads.h"
#include "framework/services/times.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/missions_manager.h"
#include "game/ui/results/finish.h"
#include "game/ui/widgets/mission_panel.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using Entities::MissionPanel;
using State = StatesManager::State;

constexpr float kFadeTime = 0.15f;
constexpr float kPanelsDelay = 0.25f;
constexpr float kAfterPanels = 0.3f;
constexpr float kOkTime = 0.15f;
constexpr float kOfferTime = 0.2f;
constexpr float kNoThanksDelay = 2;

bool IsVideoAvailable() { return Incentivized::IsAvailable(""); }

bool IsFromMenu(State previous) { return previous == State::None || previous == State::Menu; }

// An open mission ranks 0, a completed one still waiting for its reward 1, and a completed and
// paid one 2. UpdateInfo puts the higher ranks on top.
int Rank(const MissionsManager::Mission& mission) {
  return static_cast<int>(mission.rewardReceived) + static_cast<int>(mission.completed);
}

}  // namespace

// The screen's own step only: it keeps off the framework's reset and quit handlers.
void Missions::Subscribe() {
  Events::MissionsState += Bind<&Missions::OnMissionsState>(this);
  Events::MissionsReset += Bind<&Missions::OnMissionReset>(this);
  Events::MissionRewardReceived += Bind<&Missions::OnMissionRewardReceived>(this);
  Events::MissionProgressbarStarted += Bind<&Missions::OnMissionProgressbarStarted>(this);
  Events::StateChanged += Bind<&Missions::OnStateChanged>(this);
}

void Missions::Unsubscribe() {
  // Each handler has to match one added in Subscribe, so a new event needs a line in both.
  Events::MissionsState -= Bind<&Missions::OnMissionsState>(this);
  Events::MissionsReset -= Bind<&Missions::OnMissionReset>(this);
  Events::MissionRewardReceived -= Bind<&Missions::OnMissionRewardReceived>(this);
  Events::MissionProgressbarStarted -= Bind<&Missions::OnMissionProgressbarStarted>(this);
  Events::StateChanged -= Bind<&Missions::OnStateChanged>(this);
}

// A state change that the screen did not make takes it away, so that it never covers another screen.
void Missions::OnStateChanged() {
  // A hide that is already running is left to finish, as the screen's own buttons hide first and
  // change the state from the callback.
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::Missions) InstantHide();
}

// The rows' skips end with the screen, as its own offer does.
void Missions::OnStartHiding() {
  Screen::OnStartHiding();
  // Goes through the pool and not missionPanels, so rows out of use are covered as well.
  for (Entities::MissionPanel* panel : panelPool) panel->visit.End();
}

void Missions::OnMissionsState() {
  Show();
  UpdateInfo();
  AnimateShow();
}

void Missions::OnStartShowing() {
  Screen::OnStartShowing();
  const State previous = StatesManager::previousState();
  // Only a race that has just ended gets the "next" label; from any other state the button reads
  // as a plain confirmation.
  const bool afterRace = previous == State::Lose || previous == State::Complete;
  nextText->gameObject().SetActive(afterRace);
  okText->gameObject().SetActive(!afterRace);
  Events::MissionsShown.Call();
}

void Missions::OnMissionReset() {
  UpdateInfo();
  // An active button is left alone, since it may be in the middle of its own scale-in. One that
  // was switched off may have stopped at a smaller scale, hence the reset to 1.
  if (!buttonOK->gameObject().activeSelf()) {
    ActivateNode(*buttonOK);
    buttonOK->SetScale(1);
  }
  // A reset can arrive while another state is current; the rows are still refreshed then, but the
  // screen is not announced as shown.
  if (StatesManager::currentState() == State::Missions) Events::MissionsShown.Call();
}

void Missions::OnMissionRewardReceived() {
  // The offer waits until no mission is active any more. If it is already up, its entrance must
  // not start again, and without a video the continue button stays as it is.
  if (MissionsManager::IsAnyMissionActive() || newMissionsButton->gameObject().activeSelf() ||
      !IsVideoAvailable()) {
    return;
  }
  ActivateNode(*timerParent);
  ScaleNodeFromZero(*timerParent, kOfferTime, 0, Ease::InSine);
  buttonOK->Deactivate();
  ActivateNode(*newMissionsButton);
  ScaleNodeFromZero(static_cast<Button&>(*newMissionsButton), kOfferTime, 0, Ease::InSine);
  ActivateNode(*noThanksButton);
  // The refusal starts to grow after 2 seconds, long after the offer itself has finished at 0.2.
  ScaleNodeFromZero(*noThanksButton, kOfferTime, kNoThanksDelay, Ease::InSine);
}

void Missions::OnMissionProgressbarStarted(float duration) {
  Button& ok = *buttonOK;
  ok.DisableInteractions();
  // A newer bar replaces the pending unlock of an earlier one. With two bars of 1 second started
  // at 0 and 0.5, the button unlocks at 1.5; without this stop the first would unlock it at 1.
  ok.StopTween(okButtonDeactivationSequenceName);
  ok.Sequence(
      {ok.Delay(duration, [&ok] { ok.EnableInteractions(); }), ok.Name(okButtonDeactivationSequenceName)});
}

// The missions that wait for their reward are paid here: back at the finish, an unpaid one would send the
// game to this screen again, and the rating offer back here, for ever.
void Missions::OnNextButtonClicked() {
  Events::MissionNextButtonClicked.Call();
  MissionsManager::PayCompletedMissions();
  MissionsManager::Save();
  CounterManager::Save();
  const State previous = StatesManager::previousState();
  // Worked out before the hide and captured by value, so the callback does not depend on what the
  // previous state is by then.
  const State next = previous == State::None || previous == State::Preload || previous == State::Menu
                         ? State::Menu
                         : State::Finish;
  Hide([next] { StatesManager::ChangeState(next); });
}

void Missions::OnNewMissionsButtonClicked() {
  AskVideo<&Missions::OnNewMissionsAnswer>(newMissionsPlacement, *this);
}

void Missions::OnNewMissionsAnswer(bool rewarded) {
  // A video that was not rewarded changes nothing: the offer stays up and can be pressed again.
  if (!rewarded) {
    newMissionsButton->Shake();
    return;
  }
  visit.End();
  MissionsManager::ResetMissions();
  newMissionsButton->Deactivate();
  noThanksButton->Deactivate();
  ActivateNode(*buttonOK);
  buttonOK->SetScale(1);
}

bool Missions::IsShowNextMissionsButton() const {
  return StatesManager::previousState() == State::Menu && !MissionsManager::IsAnyMissionActive();
}

MissionPanel& Missions::TakePanel() {
  for (MissionPanel* panel : panelPool) {
    // A row that is not created is free. The pool grows only when every row in it is taken.
    if (!panel->isCreated) {
      panel->Create(true);
      return *panel;
    }
  }
  auto& panel = Velora::Managers::PrefabsManager::Instantiate<MissionPanel>(panelTemplate);
  panelPool.push_back(&panel);
  panel.Create(true);
  return panel;
}

void Missions::UpdateInfo() {
  // The offer buttons are only ever switched off here. With no active mission the timer comes on,
  // and AnimateShow or OnMissionRewardReceived decides about the offer.
  if (MissionsManager::IsAnyMissionActive()) {
    for (Node* node :
         {timerParent, static_cast<Node*>(newMissionsButton), static_cast<Node*>(noThanksButton)})
      node->Deactivate();
  } else {
    ActivateNode(*timerParent);
  }

  // The old rows are given up before the loop below asks TakePanel for new ones, so that they can
  // be used again.
  for (MissionPanel* panel : missionPanels) panel->Dispose();
  missionPanels.clear();

  // A recycled copy, sorted by insertion: it is as stable as a stable sort, whose buffer would be allocated
  // at every show.
  engine::Scratch<std::shared_ptr<MissionsManager::Mission>> missions(MissionsManager::missions());
  for (auto later = missions.begin(); later != missions.end(); ++later) {
    // Ranks 0, 2, 1 become 2, 0, 1 and then 2, 1, 0. The strict comparison keeps missions of equal
    // rank in their order, and the test against begin() must come before at - 1 is read.
    for (auto at = later; at != missions.begin() && Rank(**at) > Rank(**(at - 1)); --at)
      std::iter_swap(at, at - 1);
  }
  // One answer for all rows: they align left while any mission is unfinished, and to the centre
  // once all are completed.
  const bool left = MissionsManager::IsAnyMissionNotCompleted();
  for (size_t i = 0; i < missions.size(); ++i) {
    MissionPanel& panel = TakePanel();
    panel.UpdateMission(missions[i]);
    panel.SetParent(missionsParent, false);
    // Rows hang downwards from the parent at 0, -220, -440 and so on.
    panel.SetPosition(0, -panelSpacing * static_cast<float>(i), 0);
    left ? panel.SetXAlignmentOnLeft() : panel.SetXAlignmentOnCenter();
    missionPanels.push_back(&panel);
  }
}

void Missions::AnimateShow() {
  parent->StopTweens();
  parent->SetFade(0);
  parent->Sequence({parent->Fade(kFadeTime, 1).SetEase(Ease::OutQuad)});

  const State previous = StatesManager::previousState();
  const bool animated = !IsFromMenu(previous);
  // The running start time of the rows. Each animated row adds the time it returns, so the next
  // begins when it ends: two rows of 0.5 start at 0.25 and 0.75, leave 1.25, and the continue
  // button follows at 1.55.
  float delay = kPanelsDelay;
  bool updated = false;
  for (MissionPanel* panel : missionPanels) {
    const MissionsManager::Mission& mission = *panel->currentMission;
    // A value below the one last shown has no progress to play, so the row takes no time. An equal
    // value still goes through.
    if (mission.currentValue < mission.lastShownValue) continue;
    delay += panel->UpdateProgressInfo(delay, mission.completed && !mission.rewardReceived, animated);
    updated = true;
  }

  // Everything goes off first, so that exactly one of the sets below is left on.
  for (Node* node : {static_cast<Node*>(newMissionsButton), static_cast<Node*>(noThanksButton),
                     static_cast<Node*>(buttonOK)}) {
    node->Deactivate();
  }

  // Away from the menu the continue button always comes, after the rows. An offer can still
  // replace it later, through OnMissionRewardReceived.
  if (animated) {
    ActivateNode(*buttonOK);
    ScaleNodeFromZero(*buttonOK, kOkTime, delay + (updated ? kAfterPanels : 0), Ease::Linear);
    return;
  }
  if (MissionsManager::IsAnyMissionActive() || !IsVideoAvailable()) {
    ActivateNode(*buttonOK);
    buttonOK->SetScale(1);
    return;
  }
  ActivateNode(*newMissionsButton);
  ScaleNodeFromZero(static_cast<Button&>(*newMissionsButton), kOfferTime, 0, Ease::InSine);
  ActivateNode(*noThanksButton);
  ScaleNodeFromZero(*noThanksButton, kOfferTime, kNoThanksDelay, Ease::InSine);
}

void Missions::OnFrame() {
  // The countdown is written only when no mission is active, which is also when UpdateInfo turns
  // the timer on.
  if (MissionsManager::IsAnyMissionActive()) return;
  const int remaining = MissionsManager::GetRemainingTime();
  const int hours = remaining / 3600;
  // For 3725 seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds.
  const int minutes = remaining / 60 - hours * 60;
  const int seconds = remaining % 60;
  const std::string h = Times::Decorate(hours);
  const std::string m = Times::Decorate(minutes);
  const std::string s = Times::Decorate(seconds);
  // The views point into h, m and s, so these must be named strings that live through the call.
  timeLeftText->SetData({std::string_view(h), std::string_view(m), std::string_view(s)});
}

}  // namespace Velora::Application::Screens
