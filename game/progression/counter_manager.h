#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// The saved counters and the currency picked up in the current race. Every reset reloads the counters, so
// whoever changes a balance calls Save afterwards.
class CounterManager : public StaticClass<CounterManager> {
 public:
  enum class RewardType { None = 0, Coins = 1, Gems = 2 };

  struct Score {
    int current = 0;
    int best = 0;
    bool update = false;  // the best was beaten in this race
  };

  struct Values {
    Score score;
    int coins = 0;
    int levelCoins = 0;
    int levelCoinsWithBoost = 0;
    int levelGems = 0;
    int gems = 0;
    int level = 0;  // levels won; 0 until the tutorial is won
    int gamesCount = 0;
    bool ratingSet = false;
  };

  static constexpr const char* bestScoreStorageKey = "values.score.best";
  static constexpr const char* coinsStorageKey = "values.coins";
  static constexpr const char* gemsStorageKey = "values.gems";
  static constexpr const char* levelStorageKey = "values.level";
  static constexpr const char* gamesCountStorageKey = "values.gamesCount";
  static constexpr const char* ratingSetStorageKey = "values.ratingSet";

  VELORA_STATIC_FIELD(values, Values)

  // `silently` keeps the counter widgets from animating. The Remove forms do not check the balance.
  static void AddCoins(int value, bool silently = false);
  static void RemoveCoins(int value);
  static void AddGems(int value, bool silently = false);
  static void RemoveGems(int value);

  // Pickups, held apart until a result screen pays them out.
  static void AddLevelCoins(int value);
  static void AddLevelGems(int value);
  static void AddScore(int value);

  static void Save();
  static void Reset();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnFinishState();
  static void OnLevelSucceed(int level, int score);
};

}  // namespace Velora::Application::Managers
