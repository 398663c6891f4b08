#pragma once

#include "framework/core/static_class.h"
#include "game/progression/bike_data.h"

namespace Velora::Application::Managers {

// Duels against the boss: the wait between them, and the tokens that buy duel bikes.
class PVPManager : public StaticClass<PVPManager> {
 public:
  static constexpr int timeBetweenDuels = 1800;
  static constexpr int neededTokens = 20;

  static constexpr const char* tokensStorageKey = "tokens";
  static constexpr const char* lastDuelTimeStorageKey = "lastDuelTime";
  static constexpr const char* isDuelAvaliableStorageKey = "isDuelAvaliable";
  static constexpr const char* wonDuelsCountStorageKey = "wonDuelsCount";
  static constexpr const char* duelsCountStorageKey = "duelsCount";

  VELORA_STATIC_FIELD(currentTokensCollected, int)
  VELORA_STATIC_FIELD(lastDuelTime, int)
  VELORA_STATIC_FIELD(isDuelAvaliable, bool)
  VELORA_STATIC_FIELD(wonDuelsCount, int)  // duel bikes obtained
  VELORA_STATIC_FIELD(duelsCount, int)     // duels started

  // These two finish the timer when they find that the wait is over.
  static int GetRemainingTime();
  static bool IsDuelAvaliable();
  static void FinishTimer();

  static void AddTokens(int count);
  static int GetLeftTokens();
  static float GetTokensProgress();
  static int GetNeededTokensCount();
  // Spends the tokens on the next duel bike. With no bike left to give, changes nothing.
  static void GiveRewardBike();
  // Throws once all duels are finished.
  static const BikeData& GetCurrentRewardBike();
  static bool IsAllDuelsFinished();

  static int GetDuelsCount() { return duelsCount(); }
  static int GetWonDuelsCount() { return wonDuelsCount(); }
  static void Save();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnLevelSwitchedToPVP();
};

}  // namespace Velora::Application::Managers
