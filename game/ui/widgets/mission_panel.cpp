/*
 * Presents one mission as a row, with its progress, reward and skip button, and plays its
 * completion. UpdateMission comes first, since the other methods work on `currentMission`; it
 * draws the progress last shown, and UpdateProgressInfo then moves the bar to the current value. A
 * completed mission is paid at once without animation, or when the gems land with it. A rewarded
 * skip video fills the mission and takes the same animated path.
 */
#include "game/ui/widgets/mission_panel.h"

#include <cmath>

#include "game/flow/events.h"
#include "game/progression/counter_manager.h"

namespace Velora::Application::Entities {

using Managers::CounterManager;

namespace {

constexpr float kCompletedDescriptionY = -2;
constexpr float kActiveDescriptionY = 20;

// Written with the format "0".
int Whole(float value) { return engine::TruncateToInt(std::round(value)); }

// A target of zero counts as reached, which also avoids dividing by it.
float Fraction(float value, float whole) { return whole > 0 ? value / whole : 1; }

void PayOnce(Managers::MissionsManager::Mission& mission) {
  // Both the instant path and the landing gems come through here, so a mission already paid is
  // passed over.
  if (mission.rewardReceived) return;
  mission.ReceiveReward();
  CounterManager::Save();
}

}  // namespace

void MissionPanel::OnEnable() {
  Node::OnEnable();
  progressBarHighlight->SetFade(0);
}

void MissionPanel::OnDispose() {
  Node::OnDispose();
  visit.End();
}

// The mission must not be null, as it is read right away. Ending the visit first keeps an answer
// to the previous mission's video from reaching this one.
void MissionPanel::UpdateMission(std::shared_ptr<Mission> mission) {
  visit.End();
  currentMission = std::move(mission);
  const Mission& m = *currentMission;
  progressText->SetData({Whole(m.lastShownValue), Whole(m.reachValue)});
  rewardText->SetData({Whole(m.reward)});
  description->SetText(m.description);
  // Fills the template that SetText has just put in place, so the two calls keep this order.
  description->SetData({Whole(m.reachValue)});
  const float shown = Fraction(m.lastShownValue, m.reachValue);
  progressBarPrevious->SetProgress(shown);
  progressBarCurrent->SetProgress(shown);
  // A shrink left over from a skip would otherwise finish later and hide the button for the new
  // mission.
  skipButton->StopTweens();
  skipButton->gameObject().SetActive(!m.completed);
  if (!m.completed) skipButton->SetScale(1);
  // Completed but unpaid still looks active, which leaves the completion to UpdateProgressInfo.
  if (m.completed && m.rewardReceived) {
    ShowCompleted();
  } else {
    ShowActive();
  }
}

// The colour, the description's height and the hidden bar match where StartCompleteAnimation ends;
// change them together.
void MissionPanel::ShowCompleted() {
  gemIcon->Dispose();
  checkIcon->Create(true);
  checkIcon->Reset();
  checkIcon->StartAnimation(0, "Lock", true);
  parent->SetColor(completedColor);
  progressBarBackground->SetScale(0);
  description->SetPositionY(kCompletedDescriptionY);
}

void MissionPanel::ShowActive() {
  gemIcon->Create(true);
  gemIcon->SetScale(1);
  checkIcon->Dispose();
  parent->SetColor(activeColor);
  progressBarBackground->SetScale(1);
  description->SetPositionY(kActiveDescriptionY);
}

void MissionPanel::SetProgress(float value) {
  progressBarCurrent->SetProgress(Fraction(value, currentMission->reachValue));
  progressText->SetData({Whole(value), Whole(currentMission->reachValue)});
}

// Returns how many seconds the animation takes, not counting `delay`. Going from 4 to a target of
// 10 fills for 0.6 seconds; with the 0.2 pause the completion starts at `delay` + 0.8, and the
// result is 1.3.
float MissionPanel::UpdateProgressInfo(float delay, bool isComplete, bool animate) {
  Mission& m = *currentMission;
  if (!animate) {
    SetProgress(m.currentValue);
    if (isComplete) {
      skipButton->gameObject().SetActive(false);
      ShowCompleted();
      PayOnce(m);
    }
    return 0;
  }
  float duration = m.reachValue > 0 ? (m.currentValue - m.lastShownValue) / m.reachValue : 0;
  if (duration > 0) {
    AnimateProgress(delay, duration);
  } else {
    SetProgress(m.currentValue);
  }
  // Must follow AnimateProgress, which reads the old value as the start of the fill.
  m.lastShownValue = m.currentValue;
  duration += 0.2f;
  if (!isComplete) return duration;
  AnimateComplete(duration + delay);
  return duration + 0.5f;
}

// A whole bar takes a second.
void MissionPanel::AnimateProgress(float delay, float duration) {
  Node& bar = *progressBarCurrent;
  const float from = currentMission->lastShownValue;
  bar.Sequence(
      {bar.Delay(delay, [duration] { Events::MissionProgressbarStarted.Call(duration); }),
       bar.Value(duration, from, currentMission->currentValue, [this](float value) { SetProgress(value); })
           .SetEase(Ease::InSine)});
}

void MissionPanel::AnimateComplete(float delay) {
  Sequence({Delay(delay, [this] { StartCompleteAnimation(); })});
}

// The highlight flashes first, the check appears after 0.1 seconds, and at 0.4 the bar folds away
// while the description and colour move to the completed look.
void MissionPanel::StartCompleteAnimation() {
  Node& highlight = *progressBarHighlight;
  highlight.Sequence({highlight.Fade(0.15f, 1), highlight.Fade(0.1f, 0)});
  Node& background = *progressBarBackground;
  background.Sequence({background.Delay(0.4f), background.Scale(0.1f, 0).SetEase(Ease::OutQuad)});
  Text& text = *description;
  text.Sequence({text.Delay(0.4f),
                 text.Move(0.2f, text.GetPositionX(), kCompletedDescriptionY, 0).SetEase(Ease::OutQuad)});
  parent->Sequence({parent->Delay(0.4f), parent->Color(0.2f, completedColor)});

  Node* gem = gemIcon;
  gem->Sequence({gem->Scale(0.2f, 0), gem->Finish([gem] { gem->Dispose(); })});
  Spine* check = checkIcon;
  check->Create(true);
  check->StopAnimations();
  check->Reset();
  check->Sequence({check->Delay(0.1f, [check] {
    check->StartAnimation(0, "Idle", false);
    Events::MissionComplete.Call();
  })});
  // Requested right away, while the gem icon is still there to start from; its shrink disposes it
  // 0.2 seconds later.
  AnimateGems();
}

// The mission is captured: the row may show another one by the time the gems land.
void MissionPanel::AnimateGems() {
  Events::GemsParticleNodeRequest.Call(gemIcon, [mission = currentMission] { PayOnce(*mission); });
}

void MissionPanel::SetXAlignmentOnCenter() { SetPositionX(0); }

void MissionPanel::SetXAlignmentOnLeft() { SetPositionX(-100); }

// An answer counts only while the row still shows the mission of the press on a screen in view.
void MissionPanel::OnSkipButtonClicked() { AskVideo<&MissionPanel::OnSkipResult>(skipPlacement, *this); }

void MissionPanel::OnSkipResult(bool rewarded) {
  if (!rewarded) {
    skipButton->Shake();
    return;
  }
  visit.End();
  // The mission is raised to its target before the row is updated, because the fill runs up to the
  // mission's current value.
  currentMission->UpdateMission(currentMission->reachValue);
  UpdateProgressInfo(0, true, true);
  ExtendedButton& skip = *skipButton;
  // The button is left at scale 0, and UpdateMission sets it back to 1 for an uncompleted mission.
  skip.Sequence({skip.Scale(0.2f, 0), skip.Finish([&skip] { skip.gameObject().SetActive(false); })});
}

}  // namespace Velora::Application::Entities
