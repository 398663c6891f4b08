/*
 * Answers game events with sounds: many handlers just fire a one-shot, while the rest keep loops
 * that must be stopped later. The rider's sound is a small state machine over `isPlayerMoved`: a
 * move loop while driving, a roll loop and a repeating clank while coasting, and the clank alone
 * in the air. `lastSwitchDelay` carries the progress of the last cross-fade into the next one, so
 * the switch timer is restarted after the new loop has started. Sound zones have their own list of
 * loops, which pausing holds, resuming continues and some states clear.
 */
#include "game/audio/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "game/audio/sound_translator.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/utils.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/point.h"

namespace Velora::Application::Managers {

using engine::Tweens;
using Entities::SoundTranslator;
using State = StatesManager::State;

namespace {

// Keeps divisors above zero. It is so small that dividing an ordinary number by it overflows to
// infinity, which BikeClank handles.
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();
// Room for every zone the player can be in at once without growing during a race.
constexpr size_t kTranslatorsReserve = 16;
// The countdown of the last switch between the move and roll loops, which a reset forgets.
constexpr std::string_view kSwitchTimerId = "SwitchTimer";

Settings::SoundSettings& sound() { return SettingsManager::sound(); }

bool InGame() { return StatesManager::currentState() == State::Game; }

Entities::Player* player() { return PlayerManager::player(); }

// One-shots; a loop is kept by whoever asks for it.
SoundManager::Node* Play(const SoundManager::Reference& reference) {
  return Velora::Sound::Play(reference, false);
}
// An empty list is a valid setting and means silence.
SoundManager::Node* PlayOneOf(const SoundManager::References& references) {
  return references.empty() ? nullptr : Velora::Sound::Play(references, false);
}
SoundManager::Node* Loop(const SoundManager::Reference& reference) {
  return Velora::Sound::Play(reference, true);
}

// Stops the entity but leaves the handle as it is; callers that want it empty assign nullptr
// themselves. A handle that has already expired is ignored.
void Release(const SoundManager::NodeHandle& handle) {
  if (SoundManager::Node* node = handle.get()) node->Stop();
}

// The clank is a chain of single tweens that share this id, so killing the pending one ends the
// whole chain.
void KillClank() { Tweens::KillById(SoundManager::clankTweenId); }

}  // namespace

float SoundManager::scrollbarPitchMin() { return sound().scrollbarPitchMin; }
float SoundManager::scrollbarPitchMax() { return sound().scrollbarPitchMax; }
// A configured time of 0 or less becomes the smallest positive float, so the loops can divide by
// the result.
float SoundManager::inOutTime() { return std::max(sound().playerTextureInOutTime, kSmallestPositive); }

void SoundManager::StaticInit() {
  soundTranslatorsInfo().reserve(kTranslatorsReserve);

  Events::DefaultButtonPointerDown += &OnDefaultButtonPointerDown;
  Events::DefaultButtonPointerUp += &OnDefaultButtonPointerUp;
  Events::ToggleSwitchedOn += &OnToggleSwitchedOn;
  Events::ToggleSwitchedOff += &OnToggleSwitchedOff;
  Events::UpgradeBought += &OnUpgradeBought;
  Events::DeniedPurchase += &OnDeniedPurchase;
  Events::LoseState += &OnLoseState;
  Events::PlayerPreFlipped += &OnPlayerPreFlipped;
  Events::PlayerCoinCollected += &OnPlayerCoinCollected;
  Events::PlayerGemCollected += &OnPlayerGemCollected;
  Events::PlayerHitStarted += &OnPlayerHitStarted;
  Events::PlayerPushedBot += &OnPlayerPushedBot;
  Events::PlayerCrashedBot += &OnPlayerCrashedBot;
  Events::StoreBikeSold += &OnStoreBikeSold;
  Events::StoreBikeBought += &OnStoreBikeBought;
  Events::StoreBikeSocialUnlock += &OnStoreBikeSocialUnlock;
  Events::StoreBikeSelectSoundRequest += &OnStoreBikeSelectSoundRequest;
  Events::StoreCellUnlocked += &OnStoreCellUnlocked;
  Events::StoreElementClicked += &OnStoreElementClicked;
  Events::BikeUnlockAnimationStart += &OnBikeUnlockAnimationStart;
  Events::BikeUnlockAnimationSkinShowed += &OnBikeUnlockAnimationSkinShowed;
  Events::BikeUnlockAnimationBlackSkinChanged += &OnBikeUnlockAnimationBlackSkinChanged;
  Events::BikeUnlockAnimationEnd += &OnBikeUnlockAnimationEnd;
  Events::MissionComplete += &OnMissionComplete;
  Events::LocationProgressbarFilled += &OnLocationProgressbarFilled;
  Events::CoinToCounterStart += &OnCoinToCounterStart;
  Events::CoinToCounterFinish += &OnCoinToCounterFinish;
  Events::GemsToCounterStart += &OnGemsToCounterStart;
  Events::GemsToCounterFinish += &OnGemsToCounterFinish;
  Events::PlayerGiftBoxCollected += &OnPlayerGiftBoxCollected;
  Events::GiftBoxAnimationFirstFallen += &OnGiftBoxAnimationFirstFallen;
  Events::GiftBoxAnimationJumped += &OnGiftBoxAnimationJumped;
  Events::GiftBoxAnimationLanded += &OnGiftBoxAnimationLanded;
  Events::DailyScrollMoved += &OnDailyScrollMoved;
  Events::DailyRewardCardBoxCoinOpened += &OnDailyRewardCardBoxCoinOpened;
  Events::DailyRewardCardBoxGemOpened += &OnDailyRewardCardBoxGemOpened;
  Events::DailyRewardLuckyBoxOpened += &OnDailyRewardLuckyBoxOpened;
  Events::DailyRewardProgressFillingStarted += &OnDailyRewardProgressFillingStarted;
  Events::DailyRewardBikeTaken += &OnDailyRewardBikeTaken;

  Events::CompleteState += &OnCompleteState;
  Events::GameState += &OnGameState;
  Events::StoreState += &OnStoreState;
  Events::StateChanged += &OnStateChanged;
  Events::PauseState += &OnPauseState;
  Events::Resume += &OnResume;
  Events::FinishState += &OnFinishState;
  Events::MissionsState += &OnMissionsState;
  Events::GiftState += &OnGiftState;
  Events::Reset += &OnReset;
  Events::SoundEnabled += &OnSoundEnabled;
  Events::SensitivityScrollbarValueChanged += &OnSensitivityScrollbarValueChanged;
  Events::MissionProgressbarStarted += &OnMissionProgressbarStarted;
  Events::LocationProgressbarStarted += &OnLocationProgressbarStarted;
  Events::DuelProgressbarStarted += &OnDuelProgressbarStarted;
  Events::GiftBoxAnimationOpenStarted += &OnGiftBoxAnimationOpenStarted;
  Events::GiftBoxAnimationOpenFinished += &OnGiftBoxAnimationOpenFinished;
  Events::PlayerStartMove += &OnPlayerStartMove;
  Events::PlayerStopMove += &OnPlayerStopMove;
  Events::PlayerFinished += &OnPlayerFinished;
  Events::PlayerFallStarted += &OnPlayerFallStarted;
  Events::PlayerFirstWheelLanded += &OnPlayerFirstWheelLanded;
  Events::PlayerFlipped += &OnPlayerFlipped;
  Events::PlayerCrashed += &OnPlayerCrashed;
  Events::PlayerHitBot += &OnPlayerHitBot;
  Events::PlayerPerfectParticlesStart += &OnPlayerPerfectParticlesStart;
  Events::PlayerPerfectParticlesEnd += &OnPlayerPerfectParticlesEnd;
  Events::PlayerReachedSoundTranslator += &OnPlayerReachedSoundTranslator;
  Events::PlayerLeftSoundTranslator += &OnPlayerLeftSoundTranslator;
}

// --- One-shots -------------------------------------------------------------------------------------------

void SoundManager::OnDefaultButtonPointerDown() { Play(sound().defaultButtonDown); }
void SoundManager::OnDefaultButtonPointerUp() { Play(sound().defaultButtonUp); }
void SoundManager::OnToggleSwitchedOn() { Play(sound().toggleOn); }
void SoundManager::OnToggleSwitchedOff() { Play(sound().toggleOff); }
void SoundManager::OnUpgradeBought() { Play(sound().upgradeBought); }
void SoundManager::OnDeniedPurchase() { Play(sound().deniedPurchase); }
void SoundManager::OnLoseState() { Play(sound().lose); }
void SoundManager::OnPlayerPreFlipped() { Play(sound().playerPreFlipped); }
void SoundManager::OnPlayerCoinCollected() { PlayOneOf(sound().playerCoinCollected); }
// The number sent with the event is not used; the parameter is there to match the event's
// signature. The same goes for the store handlers below that take an int.
void SoundManager::OnPlayerGemCollected(int) { PlayOneOf(sound().playerGemCollected); }
void SoundManager::OnPlayerHitStarted() { PlayOneOf(sound().playerHitStarted); }
void SoundManager::OnPlayerPushedBot() { PlayOneOf(sound().playerCollidedWithBot); }
void SoundManager::OnPlayerCrashedBot() { PlayOneOf(sound().playerBotCrashed); }
void SoundManager::OnStoreBikeSold(int) { Play(sound().storeBikeSold); }
void SoundManager::OnStoreBikeBought(int) { Play(sound().storeBikeBought); }
// Shares the purchase sound, so replacing that setting changes both events.
void SoundManager::OnStoreBikeSocialUnlock(int) { Play(sound().storeBikeBought); }
void SoundManager::OnStoreBikeSelectSoundRequest() { Play(sound().storeCellSelected); }
void SoundManager::OnStoreCellUnlocked(int) { Play(sound().storeCellUnlocked); }
// Shares the press sound of the default button.
void SoundManager::OnStoreElementClicked() { Play(sound().defaultButtonDown); }
void SoundManager::OnBikeUnlockAnimationStart() { Play(sound().storeUnlockAnimationStart); }
void SoundManager::OnBikeUnlockAnimationSkinShowed() { Play(sound().storeUnlockAnimationSkinShowed); }
void SoundManager::OnBikeUnlockAnimationBlackSkinChanged() {
  PlayOneOf(sound().storeUnlockAnimationBlackSkinChanged);
}
void SoundManager::OnBikeUnlockAnimationEnd() { Play(sound().storeUnlockAnimationEnd); }
void SoundManager::OnMissionComplete() { Play(sound().missionComplete); }
void SoundManager::OnLocationProgressbarFilled() { Play(sound().locationProgressBarFilled); }
void SoundManager::OnCoinToCounterStart() { Play(sound().coinFlyStart); }
void SoundManager::OnCoinToCounterFinish() { Play(sound().coinFlyFinish); }
void SoundManager::OnGemsToCounterStart() { Play(sound().gemFlyStart); }
void SoundManager::OnGemsToCounterFinish() { Play(sound().gemFlyFinish); }
void SoundManager::OnPlayerGiftBoxCollected() { Play(sound().giftCollect); }
void SoundManager::OnGiftBoxAnimationFirstFallen() { Play(sound().giftFirstFall); }
void SoundManager::OnGiftBoxAnimationJumped() { Play(sound().giftJump); }
void SoundManager::OnGiftBoxAnimationLanded() { Play(sound().giftLand); }
void SoundManager::OnDailyScrollMoved() { Play(sound().dailyRewardScrollPageChanged); }
void SoundManager::OnDailyRewardCardBoxCoinOpened() { Play(sound().dailyRewardCardBoxCoinOpened); }
void SoundManager::OnDailyRewardCardBoxGemOpened() { Play(sound().dailyRewardCardBoxGemOpened); }
void SoundManager::OnDailyRewardLuckyBoxOpened() { Play(sound().dailyRewardLuckyboxOpened); }
void SoundManager::OnDailyRewardProgressFillingStarted() { Play(sound().dailyRewardScrollFilled); }
// Shares the sound of the skin reveal in the unlock animation.
void SoundManager::OnDailyRewardBikeTaken() { Play(sound().storeUnlockAnimationSkinShowed); }

// --- States ----------------------------------------------------------------------------------------------

void SoundManager::OnCompleteState() {
  // Complete entered straight from Prepare stays silent; from any other state the win sound plays.
  if (StatesManager::previousState() != State::Prepare) Play(sound().win);
}

void SoundManager::OnGameState() {
  if (StatesManager::previousState() != State::Prepare) Play(sound().game);
}

void SoundManager::OnStoreState() {
  Node* ambience = Loop(sound().storeCity);
  cityStore() = ambience;
  if (!ambience) return;
  // Silenced first, so that the one-second fade to full volume starts from nothing.
  ambience->SetVolume(0);
  ambience->Volume(1, 1);
  ambience->Sequence();
}

// The fade-out stops the ambience it began on: by its end `cityStore` may already hold the ambience of the
// next visit to the store.
void SoundManager::OnStateChanged() {
  // The event comes with every change of state; only leaving the store matters here.
  if (StatesManager::previousState() != State::Store) return;
  Node* ambience = cityStore().get();
  if (!ambience) return;
  ambience->Volume(1, 0);
  ambience->Finish([ambience] {
    // Compared before Stop, because the handle reads as null once the entity is back in its pool.
    if (cityStore().get() == ambience) cityStore() = nullptr;
    ambience->Stop();
  });
  ambience->Sequence();
}

// The rider's loops are ended, not paused, and OnResume does not bring them back: the next
// start-move, stop-move or landing starts them anew. Zone loops are paused, because the player is
// still inside the zone when the game goes on.
void SoundManager::OnPauseState() {
  StopRollTexture();
  StopMoveTexture();
  StopBoostTexture();
  for (const auto& [translator, loop] : soundTranslatorsInfo()) {
    if (Node* node = loop.get()) node->Pause();
  }
}

void SoundManager::OnResume() {
  for (const auto& [translator, loop] : soundTranslatorsInfo()) {
    if (Node* node = loop.get()) node->Resume();
  }
}

// The loops are stopped before the list is cleared, since its handles are the way to reach them.
void SoundManager::ClearSoundTranslators() {
  for (const auto& [translator, loop] : soundTranslatorsInfo()) Release(loop);
  soundTranslatorsInfo().clear();
}

// The timer goes first, or its next update would overwrite the zero. With the delay at 0 the next
// rider loop fades in from silence, and with the flag down a landing picks the roll loop.
void SoundManager::OnReset() {
  Tweens::KillById(kSwitchTimerId);
  lastSwitchDelay() = 0;
  isPlayerMoved() = false;
}

void SoundManager::OnSoundEnabled() { Loop(sound().city); }

// --- Interface -------------------------------------------------------------------------------------------

void SoundManager::OnSensitivityScrollbarValueChanged(float value) {
  const float min = scrollbarPitchMin(), max = scrollbarPitchMax();
  // Linear between the two limits: with limits of 0.8 and 1.2, a value of 0.25 gives a pitch of
  // 0.9. Values outside 0 to 1 get the nearest limit.
  Velora::Sound::Play(sound().scrollbarSound, min + std::clamp(value, 0.0f, 1.0f) * (max - min));
}

// A bar that fills in no time (or in a time that is not a number) plays at its own pitch.
void SoundManager::PlayForDuration(const Reference& reference, float duration) {
  Node* node = Play(reference);
  if (!node) return;
  // Fits a clip that lasts one second at pitch 1: a bar of 2 seconds gets pitch 0.5, which
  // stretches the clip to 2 seconds. NaN fails the comparison and takes the second branch.
  node->SetPitch(duration > 0 ? 1 / duration : 1);
}

void SoundManager::OnMissionProgressbarStarted(float duration) {
  PlayForDuration(sound().progressBarTexture, duration);
}

void SoundManager::OnLocationProgressbarStarted(float duration) {
  PlayForDuration(sound().locationProgressBarTexture, duration);
}

// Uses the sound of the location bar.
void SoundManager::OnDuelProgressbarStarted(float duration) {
  PlayForDuration(sound().locationProgressBarTexture, duration);
}

void SoundManager::OnGiftBoxAnimationOpenStarted() { giftBlowTexture() = Play(sound().giftBlowing); }

void SoundManager::OnGiftBoxAnimationOpenFinished() {
  // Cuts the blowing short if it is still playing, so that it does not run into the explosion.
  Release(giftBlowTexture());
  Play(sound().giftExplode);
}

// --- The rider's loops -----------------------------------------------------------------------------------

// The loops fade in from where the last switch left off, and then follow the rider every frame.
void SoundManager::StartMoveTexture() {
  const Reference& texture = sound().playerBikeMoveTexture;
  // A landing can ask for this loop while the old one is still fading out. Without the release the
  // old entity would play on with no handle to stop it.
  Release(moveTexture());
  Node* node = Loop(texture);
  moveTexture() = node;
  if (!node) return;
  const float time = inOutTime();
  // Matches the level that this loop's own fade-out has reached. With a fade of 0.4 seconds and a
  // switch 0.1 seconds ago, 0.3 are left, so it starts at three quarters of its volume instead of
  // jumping to silence. With no recent switch the delay is 0 and it starts silent.
  node->SetVolume(texture.volume * (lastSwitchDelay() / time));
  node->Volume(time, texture.volume * 5);
  node->Sequence();
  // Settings and rider are fetched again on each run, so a changed setting or a replaced player
  // takes effect while the loop plays.
  node->Finish([node] {
    const Reference& current = sound().playerBikeMoveTexture;
    const Entities::Player* rider = player();
    // Slow motion makes the engine quieter: a time scale of 0.5 halves the volume.
    node->SetVolume(current.volume * engine::Time::timeScale());
    // The pitch rises with speed from a base of 0.9: with a configured pitch of 0.3, a factor of 1
    // gives 1.2. Without a rider the last pitch stays.
    if (rider) node->SetPitch(current.pitch * rider->GetBoostedSpeedFactor() + 0.9f);
  });
  node->Loops();
  node->Sequence();
}

void SoundManager::StartRollTexture() {
  const Reference& texture = sound().playerBikeRollTexture;
  Release(rollTexture());
  Node* node = Loop(texture);
  rollTexture() = node;
  if (!node) return;
  const float time = inOutTime();
  // The same hand-over as in StartMoveTexture.
  node->SetVolume(texture.volume * (lastSwitchDelay() / time));
  node->Volume(time, texture.volume);
  node->Sequence();
  node->Finish([node] {
    const Entities::Player* rider = player();
    // Rolling is heard through its volume instead of its pitch: it fades as the rider slows down
    // and is silent at a factor of 0.
    if (rider) node->SetVolume(sound().playerBikeRollTexture.volume * rider->GetBoostedSpeedFactor());
  });
  node->Loops();
  node->Sequence();
}

void SoundManager::StopMoveTexture() {
  Node* node = moveTexture().get();
  if (!node) return;
  // The per-frame callback has to go first, or it would keep setting the volume back during the
  // fade-out.
  node->StopTweens(false, false);
  node->Volume(inOutTime(), 0);
  // The handle stays filled until the fade has ended, so that a restart in the meantime can still
  // find the old loop and cut it.
  node->Finish([] { Release(moveTexture()); });
  node->Sequence();
}

void SoundManager::StopRollTexture() {
  Node* node = rollTexture().get();
  if (!node) return;
  // As in StopMoveTexture, the callback that follows the speed would undo the fade.
  node->StopTweens(false, false);
  node->Volume(inOutTime(), 0);
  node->Finish([] { Release(rollTexture()); });
  node->Sequence();
}

// Cut at once, without the fade of the other two rider loops.
void SoundManager::StopBoostTexture() {
  Release(boostTexture());
  boostTexture() = nullptr;
}

void SoundManager::StartLastSwitchTimer() {
  const float time = inOutTime();
  // Set directly as well, so that a switch before the tween's first update already sees the full
  // time.
  lastSwitchDelay() = time;
  // Runs from `time` to 0 in `time` seconds, so the value is the number of seconds left. The id
  // lets OnReset end it.
  Tweens::Value(time, 0, time, [](float value) { lastSwitchDelay() = value; }).SetId(kSwitchTimerId);
}

// Repeats faster with speed until a start-move, a landing that drives on or a crash kills it; outside a race
// it goes on without a sound.
void SoundManager::BikeClank() {
  if (InGame()) PlayOneOf(sound().playerBikeClank);
  // Leaves one chain at a time. A stop-move followed by a fall calls this twice, and two chains
  // would clank on top of each other.
  KillClank();
  const Entities::Player* rider = player();
  const float speed = std::clamp(rider ? rider->GetSpeedFactor() : 0.0f, kSmallestPositive, 1.0f);
  // The configured delay applies at full speed: 0.5 seconds stay 0.5 at speed 1 and become 2 at
  // speed 0.25. Speed is sampled once per clank, so a change during the wait counts from the next
  // one.
  float interval = sound().playerStartClankDelay / speed;
  // At a standstill the division overflows. The largest float keeps the interval finite and in
  // practice means that no further clank comes until another event calls BikeClank again.
  if (!std::isfinite(interval)) interval = std::numeric_limits<float>::max();
  Tweens::Sequence().AppendInterval(interval).AppendCallback(&BikeClank).SetId(clankTweenId);
}

// The roll loop starts before the timer does, because it reads the delay left from the previous
// switch. After StartLastSwitchTimer that delay is the full time, and the loop would begin at full
// volume.
void SoundManager::PlayerStopMove() {
  Play(sound().playerStopMove);
  isPlayerMoved() = false;
  StartRollTexture();
  StopMoveTexture();
  StopBoostTexture();
  StartLastSwitchTimer();
  BikeClank();
}

void SoundManager::OnPlayerStartMove() {
  // Outside a race the whole event is dropped, so `isPlayerMoved` does not change either.
  if (!InGame()) return;
  Play(sound().playerStartMove);
  isPlayerMoved() = true;
  KillClank();
  StartMoveTexture();
  StopRollTexture();
  // Last for the same reason as in PlayerStopMove: StartMoveTexture needs the old delay.
  StartLastSwitchTimer();
}

void SoundManager::OnPlayerFinished() {
  // A rider who was already coasting at the finish has had the stop sound and the roll loop, so
  // they are not repeated.
  if (isPlayerMoved()) PlayerStopMove();
}

// `isPlayerMoved` is left alone in the air, because the landing uses it to choose the loop to
// bring back.
void SoundManager::OnPlayerFallStarted() {
  if (!InGame()) return;
  flipCount() = 0;
  StopMoveTexture();
  StopRollTexture();
  BikeClank();
  Play(sound().playerStartJump);
  // From here on it is only the rider's voice, which is left to chance; the jump sound has already
  // played.
  if (!Utils::Probably(static_cast<float>(sound().playerJumpVoiceProbability))) return;
  const Entities::Player* rider = player();
  const Entities::Point* rear = rider ? rider->GetRearPoint() : nullptr;
  // Without a rider or a rear point the voices for a low jump are used.
  const auto type = rear ? rear->GetLastTrampolineType() : Entities::Trampoline::Type::Low;
  switch (type) {
    case Entities::Trampoline::Type::Low: PlayOneOf(sound().playerJumpVoicesLow); break;
    case Entities::Trampoline::Type::Middle: PlayOneOf(sound().playerJumpVoicesMiddle); break;
    case Entities::Trampoline::Type::Hight: PlayOneOf(sound().playerJumpVoicesHight); break;
  }
}

void SoundManager::OnPlayerFirstWheelLanded() {
  if (!InGame()) return;
  PlayOneOf(sound().playerLanded);
  if (Utils::Probably(static_cast<float>(sound().playerLandedVoiceProbability))) {
    PlayOneOf(sound().playerLandedVoices);
  }
  // Coasting goes back to rolling and lets the clank run on; driving ends the clank that the jump
  // started. Neither restarts the switch timer, as a landing is no switch between move and roll.
  if (!isPlayerMoved()) {
    StartRollTexture();
  } else {
    KillClank();
    StartMoveTexture();
  }
}

void SoundManager::OnPlayerFlipped() {
  const Reference& flipped = sound().playerFlipped;
  // Each further flip of a jump sounds higher: with a pitch of 1 and a boost of 0.1, three flips
  // give 1, 1.1 and 1.2. OnPlayerFallStarted sets the count back.
  if (Node* node = Play(flipped)) node->SetPitch(flipped.pitch + flipCount() * sound().playerFlipPitchBoost);
  // Counted even when the sound did not play, so the pitch follows the flips and not the sounds
  // heard.
  flipCount() += 1;
}

void SoundManager::OnPlayerCrashed() {
  PlayOneOf(sound().playerCrashed);
  if (Utils::Probably(static_cast<float>(sound().playerCrashedVoiceProbability))) {
    PlayOneOf(sound().playerCrashedVoices);
  }
  // A crash silences the rider at once, so the loops are released directly instead of going
  // through the fading Stop methods.
  KillClank();
  Release(moveTexture());
  moveTexture() = nullptr;
  Release(rollTexture());
  rollTexture() = nullptr;
  StopBoostTexture();
}

void SoundManager::OnPlayerHitBot() {
  PlayOneOf(sound().playerHitedBot);
  if (Utils::Probably(static_cast<float>(sound().playerHitVoiceProbability)))
    PlayOneOf(sound().playerHitVoices);
}

void SoundManager::OnPlayerPerfectParticlesStart() {
  // A second boost may begin before the first has ended; its loop is stopped before the handle is
  // overwritten.
  StopBoostTexture();
  Play(sound().playerBoostStart);
  boostTexture() = Loop(sound().playerBoostTexture);
}

void SoundManager::OnPlayerPerfectParticlesEnd() {
  // The closing sound belongs to the race, but the loop is stopped in any state.
  if (InGame()) Play(sound().playerBoostEnd);
  StopBoostTexture();
}

// --- Sound zones -----------------------------------------------------------------------------------------

const SoundManager::Reference& SoundManager::GetReferenceByTranslator(const SoundTranslator& translator) {
  // There is no default case, so compilers that check enum switches can warn when a new type is
  // added. Car leaves the switch and takes the final return.
  switch (translator.translatorType) {
    case SoundTranslator::TranslatorType::WestTrain: return sound().westTrainTexture;
    case SoundTranslator::TranslatorType::ModernTrain: return sound().modernTrainTexture;
    case SoundTranslator::TranslatorType::River: return sound().riverTexture;
    case SoundTranslator::TranslatorType::Car: break;
  }
  return sound().carTexture;
}

void SoundManager::OnPlayerReachedSoundTranslator(SoundTranslator* translator) {
  if (!translator) return;
  Node* node = Loop(GetReferenceByTranslator(*translator));
  // When nothing plays, an earlier loop of the same zone keeps its entry, as the old one is
  // dropped only after this check.
  if (!node) return;
  // A spatial loop sounds from the zone.
  node->SetParent(translator, false);
  // Reaching a zone twice without leaving it replaces the loop, so each zone has at most one
  // entry.
  OnPlayerLeftSoundTranslator(translator);
  soundTranslatorsInfo().emplace_back(translator, node);
}

void SoundManager::OnPlayerLeftSoundTranslator(SoundTranslator* translator) {
  auto& info = soundTranslatorsInfo();
  const auto found = std::find_if(info.begin(), info.end(),
                                  [translator](const auto& entry) { return entry.first == translator; });
  // Normal for a first visit, and for a zone left after ClearSoundTranslators has emptied the
  // list.
  if (found == info.end()) return;
  // Copied out, because erasing the entry invalidates `found`.
  const NodeHandle loop = found->second;
  info.erase(found);
  Release(loop);
}

}  // namespace Velora::Application::Managers
