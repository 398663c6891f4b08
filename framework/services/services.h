#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace engine {
class Texture;
}

namespace Velora {

// Game services: sign-in, leaderboards and achievements. Any callback may be null.
class Services : public StaticClass<Services> {
 public:
  enum class Result { None, Succeed, Failed };
  using ServicesDelegate = std::function<void(Result)>;
  using ConnectAction = std::function<void(bool connected)>;

  VELORA_STATIC_FIELD(isServicesConnected, bool)
  VELORA_STATIC_FIELD(isServicesDisconnected, bool)
  VELORA_STATIC_FIELD(activate, Slot<void()>)
  VELORA_STATIC_FIELD(isAvailable, Slot<bool()>)
  VELORA_STATIC_FIELD(isConnected, Slot<bool()>)

  static void Activate() { activate()(); }
  static bool IsConnected() { return isConnected()(); }
  static bool IsAvailable() { return isAvailable()(); }

  // After a failed or unanswered attempt only a `manual` request tries again.
  static void Connect(bool manual, ConnectAction action);
  static void Connect(ConnectAction action = nullptr) { Connect(true, std::move(action)); }
  // Not implemented: always throws.
  static void Disconnect();

  static void ShowLeaderboards();
  static void ShowAchievements();
  static void UpdateLeaderboard(int index, int64_t value, ServicesDelegate delegate = nullptr);
  // `value` is the progress in percent; the short form completes the achievement.
  static void UpdateAchievement(std::string id, float value, ServicesDelegate delegate);
  static void UpdateAchievement(std::string id, ServicesDelegate delegate);

  static std::string GetPlayerName();
  static std::shared_ptr<engine::Texture> GetPlayerImage();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnServicesConnected();
  static void OnServicesDisconnected();
  static void SetConnected(bool connected);
};

}  // namespace Velora
