/*
 * Declares the framework's events from a single list of rows. The list is expanded twice: here
 * into the static fields of the class, and in the source file into the name table that Describe
 * answers. The registry reads such tables at the first use of a catalogue and fills the fields
 * with events. Code then subscribes and raises through the fields as if they were the events
 * themselves.
 */
#pragma once

#include <string>

#include "framework/core/catalogue.h"

namespace Velora {

// Payload of the item events. A raise holds it by value and hands the handlers const references to
// that one copy, so a handler that needs it later must copy it.
struct ItemData {
  std::string groupName;
  std::string itemName;
  int itemIndex = 0;
};

// A row gives a field name and its payload types. X(LevelSucceed, int, int) becomes a field of
// type EventField<int, int> and the table row {"LevelSucceed", &LevelSucceed}; X(Reset) becomes an
// EventField<>. The name is thus also the registry key, so a rename changes what a lookup by name
// finds. It must be unique across the loaded catalogues, or registration fails. Every row but the
// last needs its trailing backslash.
#define VELORA_FRAMEWORK_EVENTS(X)         \
  X(DirectorStarted)                       \
  X(ApplicationLoaded)                     \
  X(ApplicationStarted)                    \
  X(ApplicationPaused, bool)               \
  X(ApplicationResumed)                    \
  X(ApplicationFinished)                   \
  X(Update)                                \
  X(LateUpdate)                            \
  X(ScenePrepared)                         \
  X(PreReset)                              \
  X(Reset)                                 \
  X(PostReset)                             \
  X(AdEnabled)                             \
  X(AdDisabled)                            \
  X(BannerShowed)                          \
  X(BannerHidden)                          \
  X(InterstitialShowed)                    \
  X(InterstitialHidden)                    \
  X(IncentivizedShowed)                    \
  X(IncentivizedHidden)                    \
  X(IncentivizedSucceed)                   \
  X(IncentivizedFailed)                    \
  X(PromotionShowed, bool)                 \
  X(PromotionHidden)                       \
  X(PromotionFailed)                       \
  X(PublisherAggressivePromotionEnabled)   \
  X(PrivacyAccepted)                       \
  X(PrivacyRejected)                       \
  X(MusicEnabled)                          \
  X(MusicDisabled)                         \
  X(MusicPaused)                           \
  X(MusicResumed)                          \
  X(MusicStopped)                          \
  X(SoundEnabled)                          \
  X(SoundDisabled)                         \
  X(VibrationEnabled)                      \
  X(VibrationDisabled)                     \
  X(VibrationStateChanged)                 \
  X(GyroscopeEnabled)                      \
  X(GyroscopeDisabled)                     \
  X(GyroscopeStateChanged)                 \
  X(DevelopEnabled)                        \
  X(DevelopDisabled)                       \
  X(InternetEnabled)                       \
  X(InternetDisabled)                      \
  X(ServicesConnected)                     \
  X(ServicesDisconnected)                  \
  X(ServicesConnectionStateChanged)        \
  X(ShareSucceed)                          \
  X(ShareFailed)                           \
  X(ShareCancelled)                        \
  X(TwitterOpened)                         \
  X(FacebookOpened)                        \
  X(InstagramOpened)                       \
  X(YoutubeOpened)                         \
  X(ReviewOpened)                          \
  X(ButtonDown)                            \
  X(ButtonUp)                              \
  X(ButtonClicked)                         \
  X(ItemUnlocked, ItemData)                \
  X(ItemRejected, ItemData)                \
  X(ItemSelected, ItemData)                \
  X(LevelStarted, int)                     \
  X(LevelFinished, int)                    \
  X(LevelSucceed, int, int)                \
  X(LevelFailed, int, int)                 \
  X(StageStarted, int, int)                \
  X(StageFailed, int, int)                 \
  X(StageSucceed, int, int)                \
  X(StageFinished, int, int)               \
  X(PipelineChanged, int)                  \
  X(RemoteParametersReceived, std::string) \
  X(EditorInternetSettingsChanged)         \
  X(EditorMusicSettingsChanged)            \
  X(EditorServicesSettingsChanged)         \
  X(EditorVibrationSettingsChanged)

// The framework's event catalogue.
class Events {
 public:
  // ItemData has to be declared above this point, since the payload types are looked up here and
  // not where the macro is defined. The fields are constant-initialized, so static initializers
  // elsewhere can already use them.
  VELORA_CATALOGUE(VELORA_FRAMEWORK_EVENTS)

  // The scene object that receives the device's replies.
  static constexpr const char* instanceName = "events";

  // Raises PreReset, Reset and PostReset.
  static void RequestReset();
};

}  // namespace Velora
