/*
 * Subscribes one forwarding handler per event, so that game code raises events without knowing
 * about the analytics slots.
 */
#include "framework/services/analytics.h"

namespace Velora {
namespace {

template <class Field, class Target>
void Forward(Field& event, const Target& slot) {
  // Holds the slot by reference, so a function assigned to it later is still the one called; the
  // slot must outlive the subscription.
  event += [&slot](const auto&... payload) { slot(payload...); };
}

}  // namespace

void Analytics::StaticInit() {
  Forward(Events::LevelStarted, levelStarted());
  Forward(Events::LevelFinished, levelFinished());
  Forward(Events::LevelSucceed, levelSucceed());
  Forward(Events::LevelFailed, levelFailed());
  Forward(Events::StageStarted, stageStarted());
  Forward(Events::StageFinished, stageFinished());
  Forward(Events::StageSucceed, stageSucceed());
  Forward(Events::StageFailed, stageFailed());
  Forward(Events::ItemUnlocked, itemUnlocked());
  Forward(Events::ItemRejected, itemRejected());
}

}  // namespace Velora
