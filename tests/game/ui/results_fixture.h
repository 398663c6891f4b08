#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/entities/button.h"
#include "game/progression/counter_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/bots_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "integrations/desktop/publisher_sdk.h"
#include "tests/game/game_fixture.h"
#include "tests/game/screen_buttons.h"

namespace test {

// The booted game in the menu, with races whose results neither a mission nor the rating interrupts and that
// offer no bike unless a test counts the games for it. Rewarded videos are the desktop stand-in's: there, and
// answered in the frame after the request, rewarded unless a test says otherwise.
class ResultsFlowTest : public GameTest {
 protected:
  using CounterManager = Velora::Application::Managers::CounterManager;
  using PlayerManager = Velora::Application::Managers::PlayerManager;
  using Rider = Velora::Application::Entities::Character::State;

  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
    CounterManager::values().ratingSet = true;
    CounterManager::values().gamesCount = 1;
    for (const auto& mission : Velora::Application::Managers::MissionsManager::missions())
      mission->reachValue = 1e6f;
    sdk.calls.Take();
  }

  // Starts a race that picks up `coins` and ends it as the finish line does, in first place when `won`, then
  // waits for the results.
  void FinishRace(bool won, int coins) {
    using namespace Velora::Application::Managers;
    StartRace();
    harness.PointerUp();
    CounterManager::AddLevelCoins(coins);
    Velora::Application::Entities::Player& player = PlayerManager::RequirePlayer();
    if (won) {
      CharactersManager::characters() = {&player};
      BotsManager::spawnedBotCount() = BotsManager::totalBotCount();
    }
    player.SetState(Rider::Finish);
    if (!harness.StepUntil([] { return CurrentState() == State::Finish; }, 10 * 60)) {
      throw std::runtime_error("No results; shown: " + ShownViews());
    }
  }

  // A whole tap on the button once it takes presses (within 5 s); the click comes in the last frame.
  void Tap(const Velora::Entities::Button& button) {
    const engine::GameObject& object = button.gameObject();
    harness.StepUntil([&object] { return WhyNotPressable(object).empty(); }, 5 * 60);
    if (const std::string why = WhyNotPressable(object); !why.empty()) throw std::runtime_error(why);
    harness.PointerDown(MiddleOf(object));
    harness.Step();
    harness.PointerUp();
    harness.Step();
  }

  // The rewarded videos asked for since the last call.
  std::vector<std::string> TakeVideos() {
    std::vector<std::string> videos;
    for (const std::string& call : sdk.calls.Take()) {
      if (call.starts_with("ShowRewardedVideo")) videos.push_back(call);
    }
    return videos;
  }

  Velora::Packages::Desktop::PublisherSdk& sdk = Velora::Packages::Desktop::PublisherSdk::Get();
};

}  // namespace test
