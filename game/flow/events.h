/*
 * Declares the game's event bus as one table: a row gives an event's name and the types of the
 * values it carries, and the Events class at the end turns the rows into members. A sender writes
 * Events::Name.Call(values), a listener adds a handler with += and can take it off with -=, so
 * neither has to include the other. Entity, for one, binds itself to Pause and Resume in Subscribe
 * and unbinds in Unsubscribe. Types carried by value come from the includes, while those carried
 * through a pointer are only declared ahead, which spares every user of the bus their headers.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/core/engine_types.h"
#include "framework/core/events.h"
#include "game/progression/bike_data.h"
#include "game/progression/cloth_data.h"
#include "game/progression/helmet_data.h"
#include "game/progression/level_type.h"

namespace engine {
// Travels in a std::shared_ptr in CloakroomSkinToneChanged, and such a pointer may be named,
// copied and destroyed while the class is still incomplete. A handler that stores its copy keeps
// the texture alive, unlike the raw pointers in other rows, which hold nothing. Calling into the
// texture, or making a shared_ptr from a raw one, needs the full definition, so a source file that
// does so must include the engine's header itself. The type also admits an empty pointer, so the
// event alone does not prove that there is a texture.
class Texture;
// Lent by StoreShowed as a raw pointer: the event neither owns the transform nor keeps it alive,
// so a handler that stores the pointer has to know by other means when it stops being valid. The
// declaration must stand in namespace engine; written inside Velora it would name a new, unrelated
// class, and the payload would no longer match what senders pass. Repeating the same declaration
// elsewhere, as the sound translator's header does, is allowed and has no effect.
class Transform;
}  // namespace engine

namespace Velora::Entities {
// This is the framework's Node, in Velora::Entities and not in the game's
// Velora::Application::Entities. The rows spell it Velora::Entities::Node because the list is
// expanded inside Velora::Application, where a bare Entities finds the game's namespace first.
// CoinsParticleNodeRequest and GemsParticleNodeRequest carry it as the place to start from, where
// their two siblings carry a Vector2. The pointer does not keep the node alive, so a handler that
// lets the particles start later has to allow for the node being gone by then.
class Node;
}

namespace Velora::Application {

namespace Managers {
// Carried by LocationScrollRequest alone. LocationScrollFinished, LocationUpdated and
// LocationChanged bring no values, so a listener to those has to look up or remember which
// location is meant. A request and its finish are separate events: the vibration manager, for
// example, pulses on the finish and ignores the request. The class lives in
// Velora::Application::Managers, which the rows reach as Managers::Location.
class Location;
}

namespace Entities {
// Goes with the events for a single bot appearing ahead or behind and for one destroyed behind.
// The events for the player hitting, pushing or crashing a bot carry nothing, so their handlers
// learn that it happened but not to which bot. Giving one of those rows a Bot pointer would mean
// changing the handlers subscribed to it as well, for instance OnPlayerPushedBot in the vibration
// manager, which takes no parameters. As with other raw pointers here, the event does not keep the
// bot alive.
class Bot;
// The zone passes itself, so a handler can tell several zones apart by address. The two events do
// not come in strict pairs: OnDispose raises PlayerLeftSoundTranslator whatever the zone's state,
// so a handler must accept a leave without a reach, and a second leave after the first. With an
// activation distance of 20, a player at 19 raises the reach, at exactly 20 nothing, and at 21 the
// leave; disposing the zone then raises another leave. Zones are poolable, so a pointer kept past
// the leave may later stand for a zone in another place.
class SoundTranslator;
}  // namespace Entities

namespace Settings {
// LightSettingsChanged passes it as a pointer to const: handlers may read the settings but not
// alter what other listeners are about to read. Because the type is incomplete here, a handler
// that reads a field must include the full definition. The namespace is
// Velora::Application::Settings, so the rows can say Settings::LightSettings without a prefix.
struct LightSettings;
}

// Each row calls X with the event's name and then its payload types in order, so whatever is
// passed as X must accept a name alone as well as a name with several types. CoinsChanged, int,
// bool is raised with two values and heard by a handler taking both. Every row but the last ends
// in a backslash, and notes inside the list must use the block form, because a line comment would
// swallow the rows joined after it. A type with a bare comma, such as std::map<int, int>, would be
// split into two arguments and needs an alias first.
#define VELORA_GAME_EVENTS(X)                                                     \
  X(AdSquareHideRequest)                                                          \
  X(StartBotsSpawned)                                                             \
  X(BotSpawnedAhead, Entities::Bot*)                                              \
  X(BotSpawnedBehind, Entities::Bot*)                                             \
  X(BotDestroyedBehind, Entities::Bot*)                                           \
  X(CameraResetRequest)                                                           \
  X(CharacterFinished)                                                            \
  X(CloakroomSkinToneChanged, std::shared_ptr<engine::Texture>)                   \
  X(PlayerClothesChanged, Managers::ClothData)                                    \
  X(CloakroomSceneShowed)                                                         \
  X(CloakroomUpdateRequest)                                                       \
  X(CloakroomSelectionUpdate, int)                                                \
  X(CloakroomClothBought, int)                                                    \
  X(CloakroomCellInfoUpdateRequest, int)                                          \
  X(CloakroomCharacterAnimationStarted)                                           \
  X(PlayerHelmetChanged, Managers::HelmetData)                                    \
  X(CloakroomHelmetBought, int)                                                   \
  X(CloakroomBackButtonClicked)                                                   \
  X(CloakroomPageScrolled)                                                        \
  X(CloakroomSkinToneButtonClicked)                                               \
  X(EquipmentChangedRequest, int)                                                 \
  X(PointerDown)                                                                  \
  X(PointerUp)                                                                    \
  X(PointerMove, Vector2) /* pixels since the previous report */                  \
  X(ScoreChanged)                                                                 \
  X(CoinsChanged, int, bool) /* value, silently */                                \
  X(GemsChanged, int, bool)  /* value, silently */                                \
  X(CoinToCounterStart)                                                           \
  X(CoinToCounterFinish)                                                          \
  X(GemsToCounterStart)                                                           \
  X(GemsToCounterFinish)                                                          \
  X(GiftReceived)                                                                 \
  X(CoinsParticleRequest, Vector2, std::function<void()>) /* start, on arrival */ \
  X(CoinsParticleNodeRequest, Velora::Entities::Node*, std::function<void()>)     \
  X(GemsParticleRequest, Vector2, std::function<void()>)                          \
  X(GemsParticleNodeRequest, Velora::Entities::Node*, std::function<void()>)      \
  X(DailyRewardTakeButtonClicked)                                                 \
  X(DailyRewardProgressFinishFilled)                                              \
  X(DailyRewardScrollMoved, float)                                                \
  X(DailyRewardShowed)                                                            \
  X(DailyRewardBackButtonClicked)                                                 \
  X(DailyRewardBoxOpened)                                                         \
  X(DailyRewardCardBoxGemOpened)                                                  \
  X(DailyRewardCardBoxCoinOpened)                                                 \
  X(DailyRewardLuckyBoxOpened)                                                    \
  X(DailyRewardBikeTaken)                                                         \
  X(DailyRewardProgressFillingStarted)                                            \
  X(DailyRewardProgressbarValueChanged)                                           \
  X(DailyContentMoveToItemFinished)                                               \
  X(DailyScrollMoved)                                                             \
  X(GameShowed)                                                                   \
  X(GameHidden)                                                                   \
  X(LightSettingsChanged, const Settings::LightSettings*)                         \
  X(GenerationGenerateRequest)                                                    \
  X(GenerationUpdateRequest)                                                      \
  X(GenerationClearRequest)                                                       \
  X(WorldShiftBackBy, float) /* distance along z */                               \
  X(GiftBoxAnimationFirstFallen)                                                  \
  X(GiftBoxAnimationJumped)                                                       \
  X(GiftBoxAnimationLanded)                                                       \
  X(GiftBoxAnimationOpenStarted)                                                  \
  X(GiftBoxAnimationOpenFinished)                                                 \
  X(LevelRestarted)                                                               \
  X(LevelTypeChanged, Managers::LevelType)                                        \
  X(LevelSwitchedToPVP)                                                           \
  X(LocationScrollRequest, Managers::Location*)                                   \
  X(LocationScrollFinished)                                                       \
  X(LocationBackButtonClicked)                                                    \
  X(LocationUpdated)                                                              \
  X(LocationChanged)                                                              \
  X(MissionsReset)                                                                \
  X(MissionsShown)                                                                \
  X(MissionRewardReceived)                                                        \
  X(PlayerFallStarted)                                                            \
  X(PlayerCrashed)                                                                \
  X(PlayerFinished)                                                               \
  X(PlayerBoosted)                                                                \
  X(PlayerCoinCollected)                                                          \
  X(PlayerGemCollected, int) /* gems in the pickup */                             \
  X(PlayerGiftBoxCollected)                                                       \
  X(PlayerFlipped)                                                                \
  X(PlayerFlipBoost, int) /* flips in the jump */                                 \
  X(PlayerPreFlipped)                                                             \
  X(PlayerFirstWheelLanded)                                                       \
  X(PlayerLanded)                                                                 \
  X(PlayerStartMove)                                                              \
  X(PlayerStopMove)                                                               \
  X(PlayerHitBot)                                                                 \
  X(PlayerHitStarted)                                                             \
  X(PlayerSlowDown)                                                               \
  X(PlayerSpeedUp)                                                                \
  X(PlayerPushedBot)                                                              \
  X(PlayerCrashedBot)                                                             \
  X(PlayerCollidedWithBox)                                                        \
  X(PlayerPerfectParticlesStart)                                                  \
  X(PlayerPerfectParticlesEnd)                                                    \
  X(PlayerReachedSoundTranslator, Entities::SoundTranslator*)                     \
  X(PlayerLeftSoundTranslator, Entities::SoundTranslator*)                        \
  X(GemsForAdPopupShowRequest)                                                    \
  X(DuelTimerFinished)                                                            \
  X(RateShowed)                                                                   \
  X(RateHidden)                                                                   \
  X(RateCancelled)                                                                \
  X(RateAccepted, int)                                                            \
  X(SettingsChanged)                                                              \
  X(HideSetting)                                                                  \
  X(SettingsSensitivityChanged)                                                   \
  X(SensitivityPointerReachedMinimum)                                             \
  X(SensitivityPointerReachedMaximum)                                             \
  X(SensitivityPointerCenterCrossed)                                              \
  X(Pause)                                                                        \
  X(Resume)                                                                       \
  X(PreloadState)                                                                 \
  X(MenuState)                                                                    \
  X(GameState)                                                                    \
  X(FinishState)                                                                  \
  X(LoseState)                                                                    \
  X(RateState)                                                                    \
  X(CompleteState)                                                                \
  X(SettingsState)                                                                \
  X(PauseState)                                                                   \
  X(StoreState)                                                                   \
  X(MissionsState)                                                                \
  X(GiftState)                                                                    \
  X(MapState)                                                                     \
  X(MenuTutorialState)                                                            \
  X(RentState)                                                                    \
  X(ExchangeState)                                                                \
  X(PrepareState)                                                                 \
  X(DailyRewardState)                                                             \
  X(ReviveState)                                                                  \
  X(CloakroomState)                                                               \
  X(OfferPVPState)                                                                \
  X(ReviveStateLoaded)                                                            \
  X(RestartFromRevive)                                                            \
  X(BonusRacePopupState)                                                          \
  X(StateChanged)                                                                 \
  X(StoreBikeForGameSelected, int)                                                \
  X(StoreBikeSold, int)                                                           \
  X(StoreBikeBought, int)                                                         \
  X(StoreBikeSocialUnlock, int)                                                   \
  X(StoreBikePresetAdded, int)                                                    \
  X(DuelBikeReceived)                                                             \
  X(StoreBikeSelectionUpdate, int)                                                \
  X(StoreCellInfoUpdateRequest, int)                                              \
  X(StoreCellUnlocked, int)                                                       \
  X(StoreShowed, engine::Transform*)                                              \
  X(StoreUpdateReqest)                                                            \
  X(StoreBackButtonClicked)                                                       \
  X(StoreBikeSelectSoundRequest)                                                  \
  X(BikeUnlockAnimationStart)                                                     \
  X(BikeUnlockAnimationSkinShowed)                                                \
  X(BikeUnlockAnimationBlackSkinChanged)                                          \
  X(BikeUnlockAnimationSkinLanded)                                                \
  X(BikeUnlockAnimationEnd)                                                       \
  X(StoreSetVideoBikeRequest, Managers::BikeData)                                 \
  X(TutorialFinishRequest)                                                        \
  X(TutorialReleaseHintShowRequest)                                               \
  X(TutorialReleaseHintHideRequest)                                               \
  X(TutorialFlipHintShowRequest)                                                  \
  X(TutorialFlipHintHideRequest)                                                  \
  X(TutorialDragHintShowRequest)                                                  \
  X(TutorialDragHintHideRequest)                                                  \
  X(MissionProgressbarStarted, float)                                             \
  X(SensitivityScrollbarValueChanged, float)                                      \
  X(DefaultButtonPointerDown)                                                     \
  X(DefaultButtonPointerUp)                                                       \
  X(ToggleSwitchedOn)                                                             \
  X(ToggleSwitchedOff)                                                            \
  X(UpgradeBought)                                                                \
  X(LockControlRequest)                                                           \
  X(UnlockControlRequest)                                                         \
  X(MissionComplete)                                                              \
  X(FinishRestartButtonClicked)                                                   \
  X(GamePauseButtonClicked)                                                       \
  X(PauseRestartButtonClicked)                                                    \
  X(FinishNextButtonClicked)                                                      \
  X(DeniedCoinsPurchase)                                                          \
  X(DeniedGemsPurchase)                                                           \
  X(DeniedPurchase)                                                               \
  X(MissionNextButtonClicked)                                                     \
  X(UpgradeButtonClicked)                                                         \
  X(StoreElementClicked)                                                          \
  X(BuyBikeButtonClicked)                                                         \
  X(SellBikeButtonClicked)                                                        \
  X(RestartButtonClicked)                                                         \
  X(CoinCounterIncremented)                                                       \
  X(GemCounterIncremented)                                                        \
  X(NotificationBounced)                                                          \
  X(StorePageScrolled)                                                            \
  X(MenuButtonAnimationBlinked)                                                   \
  X(DailyRewardPageScrolled)                                                      \
  X(DailyRewardPageChanged)                                                       \
  X(ExchangeScreenRequest, int) /* coins missing */                               \
  X(StoreTopTitleChanged, Managers::BikeData::Rarity)                             \
  X(StoreDownTitleChanged, Managers::BikeData::Rarity)                            \
  X(GiftCurrencyShowRequest)                                                      \
  X(GiftCurrencyHideRequest)                                                      \
  X(LocationProgressbarStarted, float)                                            \
  X(LocationProgressbarFilled)                                                    \
  X(DuelProgressbarStarted, float)                                                \
  X(OfferPVPClosed)                                                               \
  X(FinishTokenUIShowed)                                                          \
  X(BlackSplashRequest)                                                           \
  X(FlipUpgradeRequest, float)                                                    \
  X(CoinUpgradeRequest, float)

// The game's event catalogue; the framework's events are reached through it too.
class Events : public Velora::Events {
 public:
  // Expands the list inside the class, and events.cpp passes the same list to
  // VELORA_DEFINE_CATALOGUE, so an event is added or removed by editing one row. Inside
  // Velora::Application the bare name Events means this class, and inheritance makes the
  // framework's events reachable through it as well. A row with the same name as a framework event
  // would hide that event for code that goes through this class, while code writing Velora::Events
  // would still get the framework's one: two separate events under one name, with listeners to one
  // not hearing the other.
  VELORA_CATALOGUE(VELORA_GAME_EVENTS)
};

}  // namespace Velora::Application
