#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/audio/entities.h"
#include "framework/core/static_class.h"

namespace Velora::Audio {
class Reference;
}

namespace Velora::Application::Entities {
class SoundTranslator;
}

namespace Velora::Application::Managers {

// Turns the game's events into sounds. Every sound goes through Sound::Play, so the sound switch, each
// reference's chance and a missing clip all end in "nothing plays"; the entities kept for later are handles,
// which read as null once their entity went back to its pool.
class SoundManager : public StaticClass<SoundManager> {
 public:
  using Node = Velora::Audio::Entities::Node;
  using NodeHandle = Node::Handle;
  using Reference = Velora::Audio::Reference;
  using References = std::vector<Reference>;
  using TranslatorsInfo = std::vector<std::pair<Entities::SoundTranslator*, NodeHandle>>;

  static constexpr std::string_view clankTweenId = "Clank";

  // The store ambience.
  VELORA_STATIC_FIELD(cityStore, NodeHandle)
  VELORA_STATIC_FIELD(giftBlowTexture, NodeHandle)
  // The loop of each sound zone the player is in.
  VELORA_STATIC_FIELD(soundTranslatorsInfo, TranslatorsInfo)
  // Seconds left of the last move/roll switch, from inOutTime() down to 0.
  VELORA_STATIC_FIELD(lastSwitchDelay, float)
  // Flips of the current jump.
  VELORA_STATIC_FIELD(flipCount, float)
  // Between start-move and stop-move.
  VELORA_STATIC_FIELD(isPlayerMoved, bool)
  VELORA_STATIC_FIELD(moveTexture, NodeHandle)
  VELORA_STATIC_FIELD(rollTexture, NodeHandle)
  VELORA_STATIC_FIELD(boostTexture, NodeHandle)

  static float scrollbarPitchMin();
  static float scrollbarPitchMax();
  // The cross-fade time of the rider loops; never 0.
  static float inOutTime();

 private:
  friend StaticClass;
  static void StaticInit();

  // One-shots.
  static void OnDefaultButtonPointerDown();
  static void OnDefaultButtonPointerUp();
  static void OnToggleSwitchedOn();
  static void OnToggleSwitchedOff();
  static void OnUpgradeBought();
  static void OnDeniedPurchase();
  static void OnLoseState();
  static void OnPlayerPreFlipped();
  static void OnPlayerCoinCollected();
  static void OnPlayerGemCollected(int);
  static void OnPlayerHitStarted();
  static void OnPlayerPushedBot();
  static void OnPlayerCrashedBot();
  static void OnStoreBikeSold(int);
  static void OnStoreBikeBought(int);
  static void OnStoreBikeSocialUnlock(int);
  static void OnStoreBikeSelectSoundRequest();
  static void OnStoreCellUnlocked(int);
  static void OnStoreElementClicked();
  static void OnBikeUnlockAnimationStart();
  static void OnBikeUnlockAnimationSkinShowed();
  static void OnBikeUnlockAnimationBlackSkinChanged();
  static void OnBikeUnlockAnimationEnd();
  static void OnMissionComplete();
  static void OnLocationProgressbarFilled();
  static void OnCoinToCounterStart();
  static void OnCoinToCounterFinish();
  static void OnGemsToCounterStart();
  static void OnGemsToCounterFinish();
  static void OnPlayerGiftBoxCollected();
  static void OnGiftBoxAnimationFirstFallen();
  static void OnGiftBoxAnimationJumped();
  static void OnGiftBoxAnimationLanded();
  static void OnDailyScrollMoved();
  static void OnDailyRewardCardBoxCoinOpened();
  static void OnDailyRewardCardBoxGemOpened();
  static void OnDailyRewardLuckyBoxOpened();
  static void OnDailyRewardProgressFillingStarted();
  static void OnDailyRewardBikeTaken();

  // Hooks with rules.
  static void OnCompleteState();
  static void OnGameState();
  static void OnStoreState();
  static void OnStateChanged();
  static void OnPauseState();
  static void OnResume();
  static void OnFinishState() { ClearSoundTranslators(); }
  static void OnMissionsState() { ClearSoundTranslators(); }
  static void OnGiftState() { ClearSoundTranslators(); }
  static void OnReset();
  static void OnSoundEnabled();
  static void OnSensitivityScrollbarValueChanged(float value);
  static void OnMissionProgressbarStarted(float duration);
  static void OnLocationProgressbarStarted(float duration);
  static void OnDuelProgressbarStarted(float duration);
  static void OnGiftBoxAnimationOpenStarted();
  static void OnGiftBoxAnimationOpenFinished();
  static void OnPlayerStartMove();
  static void OnPlayerStopMove() { PlayerStopMove(); }
  static void OnPlayerFinished();
  static void OnPlayerFallStarted();
  static void OnPlayerFirstWheelLanded();
  static void OnPlayerFlipped();
  static void OnPlayerCrashed();
  static void OnPlayerHitBot();
  static void OnPlayerPerfectParticlesStart();
  static void OnPlayerPerfectParticlesEnd();
  static void OnPlayerReachedSoundTranslator(Entities::SoundTranslator* translator);
  static void OnPlayerLeftSoundTranslator(Entities::SoundTranslator* translator);

  static void ClearSoundTranslators();
  static void StartMoveTexture();
  static void StartRollTexture();
  static void StopMoveTexture();
  static void StopRollTexture();
  static void StopBoostTexture();
  static void StartLastSwitchTimer();
  static void BikeClank();
  static void PlayerStopMove();
  static const Reference& GetReferenceByTranslator(const Entities::SoundTranslator& translator);
  // A progress bar's sound, played once in `duration` seconds.
  static void PlayForDuration(const Reference& reference, float duration);
};

}  // namespace Velora::Application::Managers
