/*
 * Signs the player in to the platform's game services and lets score, progress and screen requests
 * through only once that has worked. Requests pass through Connect, which answers at once when the
 * outcome is already known and otherwise asks the platform. The platform's reply is raised as an
 * event, whose handlers here update the two connection flags before the caller's action runs.
 * Screens count as manual requests and reports as automatic ones.
 */
#include "framework/services/services.h"

#include "engine/platform/game_services.h"
#include "framework/core/events.h"
#include "framework/core/exceptions.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/internet.h"

namespace Velora {
namespace {

using engine::GameServices;

constexpr float kCompletePercent = 100;

// Manual, because the player asked for the screen: a sign-in that failed earlier is tried again.
// If it fails once more, nothing is shown.
void ShowWhenConnected(void (*show)()) {
  Services::Connect(true, [show](bool connected) {
    if (connected) show();
  });
}

// `report` gets the callback for the platform's answer.
void ReportWhenConnected(std::function<void(GameServices::Callback)> report,
                         Services::ServicesDelegate delegate) {
  // Turns the platform's bool into a Result and tolerates a null delegate, so the code below can
  // call it unconditionally.
  const auto answer = [delegate = std::move(delegate)](bool success) {
    if (delegate) delegate(success ? Services::Result::Succeed : Services::Result::Failed);
  };
  // Not manual, so a score reported during play does not start another sign-in after one has
  // failed.
  Services::Connect(false, [report = std::move(report), answer](bool connected) {
    if (connected) {
      report(answer);
    } else {
      answer(false);
    }
  });
}

}  // namespace

void Services::StaticInit() {
  // Defaults that an integration may replace by assigning to the slot; using += instead would keep
  // the default and run it first.
  isAvailable() = [] { return true; };
  isConnected() = [] { return isServicesConnected(); };
  Events::ServicesConnected += &OnServicesConnected;
  Events::ServicesDisconnected += &OnServicesDisconnected;
}

// Keeps the flags opposite, so after any call exactly one of them is set.
void Services::SetConnected(bool connected) {
  isServicesConnected() = connected;
  isServicesDisconnected() = !connected;
}

void Services::OnServicesConnected() {
  SetConnected(true);
  Events::ServicesConnectionStateChanged.Call();
}

void Services::OnServicesDisconnected() {
  SetConnected(false);
  Events::ServicesConnectionStateChanged.Call();
}

void Services::Connect(bool manual, ConnectAction action) {
  // Gives every path below something to call, including the reply that arrives later.
  if (!action) action = [](bool) {};
  // Tested before the network, so a signed-in player gets true even while offline.
  if (IsConnected()) return action(true);
  const bool mayTry = manual || !isServicesDisconnected();
  if (!mayTry || !Internet::IsReachable() || !IsAvailable()) return action(false);

  // Marks the attempt as failed until the reply says otherwise, so automatic requests made in the
  // meantime are refused instead of starting a second sign-in.
  SetConnected(false);
  Activate();
  GameServices::Authenticate([action = std::move(action)](bool success) {
    (success ? Events::ServicesConnected : Events::ServicesDisconnected).Call();
    // Must follow the event: its handlers set the flags, so an action that calls Connect again
    // finds them up to date.
    action(success);
  });
}

void Services::Disconnect() {
  EnsureInit();
  throw Exceptions::NotImplementedException("Services.Disconnect");
}

void Services::ShowLeaderboards() { ShowWhenConnected(&GameServices::ShowLeaderboards); }

void Services::ShowAchievements() { ShowWhenConnected(&GameServices::ShowAchievements); }

void Services::UpdateLeaderboard(int index, int64_t value, ServicesDelegate delegate) {
  const auto report = [index, value](GameServices::Callback done) {
    // The index is turned into an identifier only here, so a report that never gets a connection
    // does not look it up.
    GameServices::ReportScore(Managers::SettingsManager::GetServicesLeaderboardID(index), value,
                              std::move(done));
  };
  ReportWhenConnected(report, std::move(delegate));
}

void Services::UpdateAchievement(std::string id, float value, ServicesDelegate delegate) {
  const auto report = [id = std::move(id), value](GameServices::Callback done) {
    GameServices::ReportProgress(id, value, std::move(done));
  };
  ReportWhenConnected(report, std::move(delegate));
}

void Services::UpdateAchievement(std::string id, ServicesDelegate delegate) {
  UpdateAchievement(std::move(id), kCompletePercent, std::move(delegate));
}

std::string Services::GetPlayerName() {
  EnsureInit();
  return GameServices::playerName;
}

std::shared_ptr<engine::Texture> Services::GetPlayerImage() {
  EnsureInit();
  return GameServices::playerImage;
}

}  // namespace Velora
