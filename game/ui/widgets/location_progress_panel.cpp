/*
 * Shows a location's name, target and scenery, and the fill of its progress bar. SetViewedLocation
 * and SetProgress are independent, so changing the location leaves the bar as it was. Both the
 * instant and the animated path end in ShowProgress, which keeps the bar and the percentage in
 * step.
 */
#include "game/ui/widgets/location_progress_panel.h"

#include "game/flow/events.h"
#include "game/progression/format_manager.h"
#include "game/progression/location.h"

namespace Velora::Application::Entities {

using Managers::Location;

void LocationProgressPanel::SetViewedLocation(const Location& location) {
  cityNameText->SetText(location.GetName());
  coinsText->SetData(
      {std::string_view(Managers::FormatManager::FormatNumberForButtons(location.GetTarget()))});
  Spine* shown = nullptr;
  switch (location.GetType()) {
    case Location::Type::NewYork: shown = backgroundSpines.newYork; break;
    case Location::Type::WildWest: shown = backgroundSpines.wildWest; break;
    case Location::Type::Forest: shown = backgroundSpines.forest; break;
    case Location::Type::Beach: shown = backgroundSpines.beach; break;
    case Location::Type::Bridge: shown = backgroundSpines.bridge; break;
    case Location::Type::Egypt: shown = backgroundSpines.egypt; break;
    case Location::Type::Moon: shown = backgroundSpines.moon; break;
    case Location::Type::Cave: shown = backgroundSpines.cave; break;
    default: break;  // UnderConstruction shows none
  }
  const Spines& all = backgroundSpines;
  for (Spine* spine :
       {all.newYork, all.wildWest, all.forest, all.beach, all.bridge, all.egypt, all.moon, all.cave}) {
    // With no matching scenery `shown` stays null and every spine that is set gets hidden; unset
    // spines are skipped.
    if (spine) spine->gameObject().SetActive(spine == shown);
  }
}

void LocationProgressPanel::ShowProgress(float value) {
  progressLine->SetProgress(value);
  // Truncated, not rounded: 0.996 reads 99, so the text does not announce 100 before the bar is
  // full.
  progressPercentageText->SetData({engine::TruncateToInt(value * 100)});
}

// A bar that would shrink is set at once: a fill runs forward only.
void LocationProgressPanel::SetProgress(float progress, bool animated) {
  Node& line = *progressLine;
  line.StopTween(progressTweenName);
  // Read after the running fill is stopped, so a new fill continues from what the bar shows now.
  const float current = line.GetProgress();
  if (!animated || progress < current) return ShowProgress(progress);
  // The distance serves as the seconds: from 0.25 to 0.75 takes half a second.
  const float duration = progress - current;
  Events::LocationProgressbarStarted.Call(duration);
  line.Sequence({line.Value(duration, current, progress, [this](float value) { ShowProgress(value); }),
                 line.Finish([progress] {
                   // An exact comparison, so the caller has to pass 1 itself for a full bar. The
                   // instant path raises neither event.
                   if (progress == 1) Events::LocationProgressbarFilled.Call();
                 }),
                 line.Name(progressTweenName)});
}

void LocationProgressPanel::SetProgressActive(bool active) {
  progressBackground->gameObject().SetActive(active);
  coinsParent->gameObject().SetActive(active);
}

}  // namespace Velora::Application::Entities
