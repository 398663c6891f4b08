/*
 * Holds the game's audio data: music and ambience in one class, sound effects and voices in the
 * other. Neither class plays anything; they are sets of public fields for other code to read. Most
 * fields are audio references, and the numbers beside them tune timing, pitch, filtering and
 * chance. Each field appears twice, once as a declaration and once in the macro list that closes
 * its class, and the two have to be kept in step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/audio.h"
#include "framework/settings/reference.h"

namespace Velora::Application::Settings {

// Keeps parallel sets for the locations: a theme, an ambience and the path of the theme's clip. A
// new location needs an entry in each set, and each new field has to be named in the macro list as
// well.
class MusicSettings : public Velora::Settings::Application::Music {
 public:
  using Reference = Velora::Audio::Reference;

  Reference mainTheme;
  Reference beachTheme;
  Reference bridgeTheme;
  Reference forestTheme;
  Reference wildWestTheme;
  Reference egyptTheme;
  Reference moonTheme;
  Reference caveTheme;
  // The themes from here to duelsModeTheme have no path field below, unlike the eight location
  // themes above them.
  Reference storeTheme;
  Reference dailyTheme;
  Reference cloakroomTheme;
  Reference duelsModeTheme;

  Reference newYorkAmbience;  // also the fallback
  Reference beachAmbience;
  Reference bridgeAmbience;
  Reference forestAmbience;
  Reference wildWestAmbience;
  Reference egyptAmbience;
  Reference moonAmbience;
  Reference caveAmbience;
  Reference underConstructionAmbience;

  // Null until it is set, as a shared_ptr starts out empty.
  std::shared_ptr<engine::AudioMixer> lowpassMixer;
  float lowpassFilterDuration = 0;
  // A number and not a switch, despite the name: this is the filter's value when enabled, and the
  // next field is its value when disabled.
  float lowpassFilterEnabled = 0;
  float lowpassFilterDisabled = 0;
  float themeChangeFadeDuration = 0;

  // Where the clips of the location themes are loaded from when they are needed.
  std::string mainThemePath;
  // Pairs by name with beachTheme, as the paths below do with their own themes. A path that is not
  // set stays an empty string.
  std::string beachThemePath;
  std::string bridgeThemePath;
  std::string forestThemePath;
  std::string wildWestThemePath;
  std::string egyptThemePath;
  std::string moonThemePath;
  std::string caveThemePath;

  // The macro cannot discover members by itself, so a field that is declared above but left out
  // here is unknown to whatever walks this list.
  VELORA_FIELDS(mainTheme, beachTheme, bridgeTheme, forestTheme, wildWestTheme, egyptTheme, moonTheme,
                caveTheme, storeTheme, dailyTheme, cloakroomTheme, duelsModeTheme, newYorkAmbience,
                beachAmbience, bridgeAmbience, forestAmbience, wildWestAmbience, egyptAmbience, moonAmbience,
                caveAmbience, underConstructionAmbience, lowpassMixer, lowpassFilterDuration,
                lowpassFilterEnabled, lowpassFilterDisabled, themeChangeFadeDuration, mainThemePath,
                beachThemePath, bridgeThemePath, forestThemePath, wildWestThemePath, egyptThemePath,
                moonThemePath, caveThemePath)
};

// Where a field is a list, one of its sounds is picked. Probabilities and rates are percentages.
class SoundSettings : public Velora::Settings::Application::Sound {
 public:
  using Reference = Velora::Audio::Reference;
  using References = std::vector<Reference>;

  // Interface.
  Reference progressBarTexture;
  Reference missionComplete;
  Reference coinFlyStart;
  Reference coinFlyFinish;
  Reference gemFlyStart;
  Reference gemFlyFinish;
  // An audio reference like its neighbours: Texture in the names of this class means a sound, not
  // an image.
  Reference locationProgressBarTexture;
  Reference locationProgressBarFilled;
  Reference scrollbarSound;
  int scrollbarSteps = 0;
  // The two ends of the scrollbar's pitch range. Both are 0 unless set, as is the step count
  // above.
  float scrollbarPitchMin = 0;
  float scrollbarPitchMax = 0;
  Reference settingsScreenStartShowing;
  Reference settingsScreenStartHidding;
  Reference defaultButtonDown;
  Reference defaultButtonUp;
  Reference toggleOn;
  Reference toggleOff;
  Reference upgradeBought;
  Reference deniedPurchase;
  Reference lose;
  Reference win;
  Reference game;
  Reference storeBikeSold;
  Reference storeBikeBought;
  Reference storeCellSelected;
  Reference storeCellUnlocked;
  Reference storeUnlockAnimationStart;
  // The only list in the interface group; the other sounds there are single references.
  References storeUnlockAnimationBlackSkinChanged;
  Reference storeUnlockAnimationSkinShowed;
  Reference storeUnlockAnimationEnd;
  Reference dailyRewardScrollPageChanged;
  Reference dailyRewardCardBoxCoinOpened;
  Reference dailyRewardCardBoxGemOpened;
  Reference dailyRewardLuckyboxOpened;
  Reference dailyRewardScrollFilled;

  // The rider.
  float playerStartClankDelay = 0;
  float playerTextureInOutTime = 0;
  float playerFlipPitchBoost = 0;
  Reference playerStartMove;
  Reference playerStopMove;
  Reference playerStartJump;
  // A list starts out empty, which leaves nothing to pick from, so picking from one needs a size
  // check first.
  References playerBikeClank;
  References playerLanded;
  References playerCrashed;
  References playerCollidedWithBot;
  References playerBotCrashed;
  Reference playerPreFlipped;
  Reference playerFlipped;
  Reference playerBoostStart;
  Reference playerBoostTexture;
  Reference playerBoostEnd;
  References playerHitStarted;
  References playerHitedBot;
  Reference playerBikeMoveTexture;
  Reference playerBikeRollTexture;
  Reference playerBikeTurnTexture;
  References playerCoinCollected;
  References playerGemCollected;
  References playerBoxTriggered;
  // A whole percentage: 25 stands for one time in four, and the initial 0 for never.
  int playerBoxTriggeredSoundRate = 0;

  // Voices.
  int playerJumpVoiceProbability = 0;
  // Jump voices are split into three lists that share the one probability above, while landing,
  // crash and hit voices have one list and one probability each.
  References playerJumpVoicesLow;
  References playerJumpVoicesMiddle;
  References playerJumpVoicesHight;
  int playerLandedVoiceProbability = 0;
  References playerLandedVoices;
  int playerCrashedVoiceProbability = 0;
  References playerCrashedVoices;
  int playerHitVoiceProbability = 0;
  References playerHitVoices;

  // Ambience, the gift box and the sound zones along the track.
  Reference city;
  Reference storeCity;
  Reference giftCollect;
  Reference giftFirstFall;
  Reference giftJump;
  Reference giftLand;
  Reference giftBlowing;
  Reference giftExplode;
  Reference westTrainTexture;
  Reference modernTrainTexture;
  Reference carTexture;
  Reference riverTexture;

  // The first argument is the base class, reached by its short name from inside the derived class,
  // and not a field. The names after it have to match the members declared above.
  VELORA_DERIVED_FIELDS(
      Sound, progressBarTexture, missionComplete, coinFlyStart, coinFlyFinish, gemFlyStart, gemFlyFinish,
      locationProgressBarTexture, locationProgressBarFilled, scrollbarSound, scrollbarSteps,
      scrollbarPitchMin, scrollbarPitchMax, settingsScreenStartShowing, settingsScreenStartHidding,
      defaultButtonDown, defaultButtonUp, toggleOn, toggleOff, upgradeBought, deniedPurchase, lose, win, game,
      storeBikeSold, storeBikeBought, storeCellSelected, storeCellUnlocked, storeUnlockAnimationStart,
      storeUnlockAnimationBlackSkinChanged, storeUnlockAnimationSkinShowed, storeUnlockAnimationEnd,
      dailyRewardScrollPageChanged, dailyRewardCardBoxCoinOpened, dailyRewardCardBoxGemOpened,
      dailyRewardLuckyboxOpened, dailyRewardScrollFilled, playerStartClankDelay, playerTextureInOutTime,
      playerFlipPitchBoost, playerStartMove, playerStopMove, playerStartJump, playerBikeClank, playerLanded,
      playerCrashed, playerCollidedWithBot, playerBotCrashed, playerPreFlipped, playerFlipped,
      playerBoostStart, playerBoostTexture, playerBoostEnd, playerHitStarted, playerHitedBot,
      playerBikeMoveTexture, playerBikeRollTexture, playerBikeTurnTexture, playerCoinCollected,
      playerGemCollected, playerBoxTriggered, playerBoxTriggeredSoundRate, playerJumpVoiceProbability,
      playerJumpVoicesLow, playerJumpVoicesMiddle, playerJumpVoicesHight, playerLandedVoiceProbability,
      playerLandedVoices, playerCrashedVoiceProbability, playerCrashedVoices, playerHitVoiceProbability,
      playerHitVoices, city, storeCity, giftCollect, giftFirstFall, giftJump, giftLand, giftBlowing,
      giftExplode, westTrainTexture, modernTrainTexture, carTexture, riverTexture)
};

}  // namespace Velora::Application::Settings
