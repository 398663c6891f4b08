/*
 * Turns game state changes into level events, keeps the current level's type and whether it was
 * won, and works out its length. Its handlers also listen to events raised here: LevelSucceed,
 * LevelFailed and LevelRestarted set or clear currentLevelSucceed, whoever raises them. Tutorial
 * mode is on from start-up when the level counter is 0, and TutorialFinishRequest ends it.
 */
#include "game/progression/levels_manager.h"

#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_manager.h"

namespace Velora::Application::Managers {

namespace {

constexpr float kTutorialLength = 200;
constexpr float kLengthStep = 50;
constexpr float kFramesPerSecond = 60;

int Level() { return CounterManager::values().level; }

}  // namespace

void LevelsManager::StaticInit() {
  Events::GameState += &OnGameState;
  Events::CompleteState += &OnCompleteState;
  Events::LoseState += &OnLoseState;
  Events::RestartFromRevive += &OnRestart;
  Events::PauseRestartButtonClicked += &OnRestart;
  Events::LocationChanged += &OnRestart;
  Events::LevelRestarted += &OnLevelRestarted;
  Events::LevelSucceed += &OnLevelSucceed;
  Events::LevelFailed += &OnLevelFailed;
  Events::TutorialFinishRequest += &OnTutorialFinishRequest;
  Events::LevelTypeChanged += &OnLevelTypeChanged;
  Events::Reset += &OnReset;
  isTutorial() = Level() == 0;
}

float LevelsManager::GetLevelLength() {
  if (isTutorial()) return kTutorialLength;
  const Settings::ApplicationSettings& settings = SettingsManager::settings();
  // The speed is per frame, hence the factor of 60. A speed of 0.5 and a level time of 20 give 0.5
  // * 60 * 1.15 * 20 = 690, which rounds to 700.
  return GetClosestMultipleToFiftyNumber(settings.playerRegularSpeed * kFramesPerSecond * boostModification *
                                         settings.levelTime);
}

float LevelsManager::GetPlayerProgress() {
  EnsureInit();
  const float z = engine::NotNull(PlayerManager::player(), "The player").GetPositionZ();
  // At z 150 with a shift of 200, a length of 700 gives (150 + 200) / 700 = 0.5.
  return (z + GenerationManager::shiftBackDistance()) / GetLevelLength();
}

float LevelsManager::GetClosestMultipleToFiftyNumber(float value) {
  EnsureInit();
  return static_cast<float>(engine::RoundToInt(value / kLengthStep)) * kLengthStep;
}

void LevelsManager::OnGameState() { Events::LevelStarted.Call(Level()); }

// CounterManager raises the level in between, so the two events carry different numbers.
void LevelsManager::OnCompleteState() {
  Events::LevelSucceed.Call(Level(), 0);
  Events::LevelFinished.Call(Level());
}

void LevelsManager::OnLoseState() {
  Events::LevelFailed.Call(Level(), 0);
  Events::LevelFinished.Call(Level());
}

void LevelsManager::OnRestart() {
  Events::LevelRestarted.Call();
  Events::LevelFinished.Call(Level());
}

void LevelsManager::OnLevelSucceed(int, int) {
  // A win in the tutorial leaves the flag as it was.
  if (!isTutorial()) currentLevelSucceed() = true;
}

void LevelsManager::OnTutorialFinishRequest() {
  currentLevelSucceed() = false;
  isTutorial() = false;
}

void LevelsManager::OnLevelTypeChanged(LevelType type) {
  // Stored before the event, so that its handlers already see IsPVP() as true.
  currentLevelType() = type;
  if (type == LevelType::PVP) Events::LevelSwitchedToPVP.Call();
}

// A duel is set up through MenuTutorial, and must survive that state's reset.
void LevelsManager::OnReset() {
  if (StatesManager::currentState() != StatesManager::State::MenuTutorial) {
    // Raised as an event, since SetCurrentLevelType would change the type without telling any
    // listener.
    Events::LevelTypeChanged.Call(LevelType::Regular);
  }
}

}  // namespace Velora::Application::Managers
