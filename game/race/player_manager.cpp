/*
 * Keeps track of the current player through resets, wins and crashes. A reset makes a new player
 * or keeps the winner, and a crash leads to a timed respawn, a revive offer or a lost race. Both
 * kinds of revive first move the camera to a clear stretch of track, and the new player is then
 * placed relative to the camera. The revive counter and the pending-crash flag carry the decision
 * from one event to the next.
 */
#include "game/race/player_manager.h"

#include "engine/physics/physics.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/pools_manager.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/track/main_camera.h"
#include "game/track/props.h"

namespace Velora::Application::Managers {

using engine::Layers;
using engine::Physics;
using Entities::Player;
using Velora::Managers::PoolsManager;
using Velora::Managers::StorageManager;
using State = StatesManager::State;

namespace {

constexpr Vector3 kSpawnExtend{4, 3, 10};
constexpr float kRespawnDelay = 1;
constexpr engine::LayerMask kSpawnBlockers =
    Layers::Bit(Layer::kBoostPlatform) | Layers::Bit(Layer::kTrampoline) | Layers::Bit(Layer::kObstacles);

Entities::MainCamera& CameraRig() {
  return engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera")
      .gameObject()
      .RequireComponent<Entities::MainCamera>();
}

// The first revive is free, the second takes a video. A race begun in the menu has used up the first.
bool IsReviveOffered(int reviveCounter) {
  if (LevelsManager::IsPVP()) return false;
  return reviveCounter == 1 || (reviveCounter == 2 && Incentivized::IsAvailable(""));
}

}  // namespace

void PlayerManager::StaticInit() {
  spawnExtend() = kSpawnExtend;
  LoadSensitivity();
  Events::Reset += &OnReset;
  Events::FinishState += &OnFinishState;
  Events::LevelStarted += &OnLevelStarted;
  Events::PlayerCrashed += &OnPlayerCrash;
  Events::Resume += &OnResume;
}

Player& PlayerManager::RequirePlayer() { return engine::NotNull(player(), "The player"); }

bool PlayerManager::instantReviveAllowed() {
  EnsureInit();
  return SettingsManager::settings().freeRevive;
}

// Without a stored value the factor is 1, which leaves the steering as it is.
void PlayerManager::LoadSensitivity() { sensitivity() = StorageManager::GetFloat(sensitivityStorageKey, 1); }

void PlayerManager::SetSensitivity(float value) {
  sensitivity() = value;
  StorageManager::SetFloat(sensitivityStorageKey, value);
  StorageManager::Save();
}

void PlayerManager::OnReset() {
  // After a win outside PVP the same player goes on; in every other case the pool is emptied and a
  // new one starts at the start position.
  if (!LevelsManager::currentLevelSucceed() || LevelsManager::IsPVP()) {
    PoolsManager::ClearPool<Player>();
    player() = &PoolsManager::CreateElement<Player>();
    player()->SetPosition(playerStartPos() + Vector3{0, player()->GetVerticalOffset(), 0});
    player()->Reset();
  } else {
    // The winner rides on from where the world shift left it.
    for (Player* other : PoolsManager::GetPoolActiveElements<Player>()) {
      // Players that crashed before a revive are still active in the pool, and are put away here.
      if (other != player()) other->Dispose();
    }
  }
  // A respawn still waiting on its timer would otherwise put a second player into the new race.
  engine::Tweens::KillById(timerTweenName);
  isCrashPending() = false;
}

void PlayerManager::OnFinishState() {
  if (LevelsManager::currentLevelSucceed()) Events::WorldShiftBackBy.Call(RequirePlayer().GetPositionZ());
}

void PlayerManager::OnLevelStarted(int) {
  const State previous = StatesManager::previousState();
  // Starting from 1 means that the first crash raises the counter to 2, which is the offer that
  // needs a video. Starts from other states keep the count they had.
  if (previous == State::Menu || previous == State::MenuTutorial) reviveCounter() = 1;
}

void PlayerManager::OnPlayerCrash() {
  // Contacts are reported a frame late, and a race that ended during a pause would never be resumed.
  const State state = StatesManager::currentState();
  // Assigned on every call, so the repeated call from OnResume also clears the flag.
  isCrashPending() = state == State::Pause || state == State::Prepare;
  if (isCrashPending()) return;

  // These respawns are decided before the counter is raised, so they use up no revive.
  if (instantReviveAllowed() || LevelsManager::isTutorial() || LevelsManager::GetPlayerProgress() >= 1) {
    engine::Tweens::Sequence()
        .AppendInterval(kRespawnDelay)
        .AppendCallback([] { PrepareToRevive(true); })
        .SetId(timerTweenName);
  } else if (IsReviveOffered(++reviveCounter())) {
    PrepareToRevive(false);
  } else {
    // Reached in PVP, at a count of 2 with no video available, and from 3 on.
    StatesManager::ChangeState(State::Lose);
    StatesManager::ChangeState(State::Finish);
  }
}

void PlayerManager::OnResume() {
  // A resume that does not lead straight back into the race leaves the crash pending for a later
  // one.
  if (isCrashPending() && StatesManager::currentState() == State::Game) OnPlayerCrash();
}

void PlayerManager::PrepareToRevive(bool isInstant) {
  // The target is worked out once, before the camera moves. Without an instant revive no player is
  // made here; the Revive state comes first.
  CameraRig().MoveToward({0, 0, GetPlayerSpawnPointForRevive()}, [isInstant] {
    if (isInstant) {
      SpawnPlayerAfterRevive(true);
    } else {
      StatesManager::ChangeState(State::Revive);
    }
  });
}

float PlayerManager::GetPlayerSpawnPointForRevive() {
  const Vector3 room = spawnExtend();
  // With the camera at 100 the search tries 105, 106 and so on, until a box reaching 10 units both
  // ways along the track is free of blockers.
  float z = CameraRig().GetPositionZ() + reviveOffsetZ;
  while (!Physics::OverlapBox({0, 0, z}, room, kSpawnBlockers).empty()) ++z;
  return z;
}

void PlayerManager::SpawnPlayerAfterRevive(bool isBehindCamera) {
  // The camera already stands at the clear spot. Five units behind it is still inside the cleared
  // room, which reaches back 10.
  const Vector3 position{0, 0, CameraRig().GetPositionZ() - (isBehindCamera ? reviveOffsetZ : 0)};
  // Boxes do not block the search for a spot, so those around the rider are removed instead, over
  // twice the extents.
  for (engine::Collider* collider :
       Physics::OverlapBox(position, spawnExtend() * 2, Layers::Bit(Layer::kBox))) {
    if (auto* box = collider->gameObject().GetComponent<Entities::Box>()) box->Dispose();
  }

  player() = &PoolsManager::CreateElement<Player>();
  player()->SetPosition(position);
  player()->Reset();
  // Must follow the change of player() above, or the characters would keep referring to the
  // crashed rider.
  CharactersManager::UpdatePlayerReference();
  player()->AnimateRevive(isBehindCamera);
}

}  // namespace Velora::Application::Managers
