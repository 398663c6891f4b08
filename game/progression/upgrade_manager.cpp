/*
 * Loads the upgrade rows from the settings, sets each to its saved level, and turns that level
 * into a price, a button percentage or a factor for the game. All of these grow in a straight line
 * with the levels bought, which is `step` less one. Buying goes through AddLevel, which saves the
 * new level before the event reports the new percentage.
 */
#include "game/progression/upgrade_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "framework/managers/storage_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Managers {
namespace {

using Velora::Managers::StorageManager;

// Shared by both upgrades.
constexpr const char* kFreeUpgradeKey = "freeUpgrade";
constexpr float kPercent = 100;

// The highest step whose price and boosts still fit an int; a saved step above it, or below 1, is damaged.
int MaxStep(const UpgradeItem& item) {
  // The fastest growing value sets the limit; the boost counts ten times because GetFlipBoost
  // multiplies its levels by 10. Price 100, boost 20 and multiplier 5 give 100 per level and a
  // highest step of 21474837. The inner floor of 1 keeps the divisor at 10 or more.
  const int64_t perLevel = std::max({int64_t{1}, std::abs(int64_t{item.price}),
                                     10 * std::max(int64_t{1}, std::abs(int64_t{item.boostMultiplier}))});
  const int64_t room = std::numeric_limits<int>::max() - std::abs(int64_t{item.boost});
  return static_cast<int>(1 + std::max(int64_t{0}, room / perLevel));
}

int LevelsBought(const UpgradeItem& item) { return engine::WrapSub(item.step, 1); }

int BoostAfter(const UpgradeItem& item, int levels) {
  return engine::WrapAdd(item.boost, engine::WrapMul(item.boostMultiplier, levels));
}

// Answers the new percentage.
float AddLevel(UpgradeItem& item) {
  item.step = engine::WrapAdd(item.step, 1);
  item.isFreeUpgradeUsed = true;
  StorageManager::SetInt(item.key, item.step);
  StorageManager::SetBool(kFreeUpgradeKey, true);
  StorageManager::Save();
  return static_cast<float>(UpgradeManager::GetNextBoost(item));
}

}  // namespace

void UpgradeManager::StaticInit() {
  // Works on a copy, so the settings keep their own `step`.
  for (UpgradeItem item : SettingsManager::settings().upgradeItems) {
    item.step = StorageManager::GetIntInRange(item.key, 1, 1, MaxStep(item));
    item.isFreeUpgradeUsed = StorageManager::GetBool(kFreeUpgradeKey);
    if (!items().emplace(item.type, item).second) {
      throw std::invalid_argument(
          Records::NameSource(Records::SourceOf(SettingsManager::settings()),
                              "The upgrade \"" + item.key + "\" has the type of an earlier one"));
    }
  }
}

UpgradeItem* UpgradeManager::GetItem(UpgradeItemType type) {
  const auto found = items().find(type);
  return found == items().end() ? nullptr : &found->second;
}

UpgradeItem& UpgradeManager::Item(UpgradeItemType type) {
  return engine::NotNull(GetItem(type), "The upgrade's settings row");
}

int UpgradeManager::GetNextPrice(const UpgradeItem& item) {
  EnsureInit();
  // The price follows the levels already bought: at 100 a level, step 3 costs 200. Step 1 costs 0
  // either way.
  return item.isFreeUpgradeUsed ? engine::WrapMul(item.price, LevelsBought(item)) : 0;
}

int UpgradeManager::GetNextBoost(const UpgradeItem& item) {
  EnsureInit();
  // Counts the current step, not the one after it: boost 20 and multiplier 5 give 30 at step 3.
  return BoostAfter(item, LevelsBought(item));
}

int UpgradeManager::GetFlipBoost() {
  const UpgradeItem& item = Item(UpgradeItemType::Flip);
  // With the same numbers the flip button shows 20 + 5 * 20 = 120.
  return BoostAfter(item, engine::WrapMul(10, LevelsBought(item)));
}

float UpgradeManager::GetCurrentBoost(const UpgradeItem& item) {
  return static_cast<float>(GetNextBoost(item)) / kPercent;
}

float UpgradeManager::GetCurrentBoostFlip() {
  const UpgradeItem& item = Item(UpgradeItemType::Flip);
  // Levels above `maxStep` add nothing here: step 8 with a `maxStep` of 5 counts as 4 levels
  // bought.
  return static_cast<float>(BoostAfter(item, item.step < 1 ? 0 : std::min(item.step, item.maxStep) - 1)) /
         kPercent;
}

float UpgradeManager::GetFlipBoostTimeMultiplier() {
  // A factor of 1.1 gives 1.5; 1.2 and above give 2, and 1 or below gives 1.
  return 1 + engine::Clamp01((GetCurrentBoostFlip() - 1) * 5);
}

void UpgradeManager::OnCoinUpgraded() {
  Events::CoinUpgradeRequest.Call(AddLevel(Item(UpgradeItemType::Coin)));
}

void UpgradeManager::OnFlipUpgraded() {
  Events::FlipUpgradeRequest.Call(AddLevel(Item(UpgradeItemType::Flip)));
}

}  // namespace Velora::Application::Managers
