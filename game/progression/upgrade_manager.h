#pragma once

#include <map>
#include <string>

#include "framework/core/static_class.h"
#include "game/progression/upgrade_item.h"

namespace Velora::Application::Managers {

// The two upgrades that coins buy: more coins for each pickup, and a stronger boost after a flip.
class UpgradeManager : public StaticClass<UpgradeManager> {
 public:
  using UpgradeItem = Managers::UpgradeItem;
  using UpgradeItemType = Managers::UpgradeItemType;

  VELORA_STATIC_FIELD(items, std::map<UpgradeItemType, UpgradeItem>)

  // Null when the settings have no such row; everything else that needs the row then throws.
  static UpgradeItem* GetItem(UpgradeItemType type);
  static const std::string& GetDescription(UpgradeItemType type) { return Item(type).description; }

  static int GetNextPrice(const UpgradeItem& item);
  static int GetCoinPrice() { return GetNextPrice(Item(UpgradeItemType::Coin)); }
  static int GetFlipPrice() { return GetNextPrice(Item(UpgradeItemType::Flip)); }

  // The percentages on the buttons. The flip button overstates the effect.
  static int GetNextBoost(const UpgradeItem& item);
  static int GetCoinBoost() { return GetNextBoost(Item(UpgradeItemType::Coin)); }
  static int GetFlipBoost();

  // The factors that apply.
  static float GetCurrentBoost(const UpgradeItem& item);
  static float GetCurrentBoostCoin() { return GetCurrentBoost(Item(UpgradeItemType::Coin)); }
  static float GetCurrentBoostFlip();
  // From 1 to 2.
  static float GetFlipBoostTimeMultiplier();

  // Adds a level. The caller has taken the coins.
  static void OnCoinUpgraded();
  static void OnFlipUpgraded();

 private:
  friend StaticClass;
  static void StaticInit();
  static UpgradeItem& Item(UpgradeItemType type);
};

}  // namespace Velora::Application::Managers
