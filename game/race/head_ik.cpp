/*
 * Aims the head at a point down the track and blends in an offset toward a nearby bot.
 * OnAnimatorIK picks the target, LerpLook eases the offset, and the sum goes to the animator.
 * Without a current player nothing is changed.
 */
#include "game/race/head_ik.h"

#include "engine/anim/animator.h"
#include "game/flow/states_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Entities {

using Managers::StatesManager;

namespace {

constexpr float kLookDistance = 5;
constexpr float kLookWeight = 0.9f;
constexpr Vector3 kLerpFractions{0.05f, 0.05f, 0.01f};
constexpr float kFlipLerpFractionX = 0.01f;
// How far ahead a bot draws the player's eye.
constexpr float kNearestBot = 0.3f;
constexpr float kFarthestBot = 10;

Vector3 HeadPosition(const Character& rider) { return rider.skeleton->boneHead->position(); }

// Goes through the standings from the last rider to the first, so the first match is the nearest
// one ahead. Bots that are not racing are passed over, and a player in the air watches nobody.
const Character* FindBotToWatch(const Player& player) {
  if (!player.IsGrounded()) return nullptr;
  const auto& riders = Managers::CharactersManager::characters();
  for (auto rider = riders.rbegin(); rider != riders.rend(); ++rider) {
    if (*rider == &player || (*rider)->GetState() != Character::State::Normal) continue;
    const float lead = (*rider)->GetPositionZ() - player.GetPositionZ();
    if (lead >= kNearestBot && lead <= kFarthestBot) return *rider;
  }
  return nullptr;
}

}  // namespace

void HeadIK::OnAwake() { animator = &gameObject().RequireComponent<engine::Animator>(); }

void HeadIK::OnAnimatorIK() {
  const Player* player = Managers::PlayerManager::player();
  if (!player) return;
  const Vector3 base =
      HeadPosition(*player) + player->frame->transform().forward() * kLookDistance + lookCorrectionVector;
  Vector3 target = base;
  Vector3 fractions = kLerpFractions;
  if (StatesManager::currentState() == StatesManager::State::Game) {
    if (player->IsFlipStarted()) {
      // During a flip the target is the track again, and the sideways offset fades more slowly.
      fractions.x = kFlipLerpFractionX;
    } else if (const Character* bot = FindBotToWatch(*player)) {
      target = HeadPosition(*bot);
    }
  }
  // The offset is eased, not the target itself, so the look keeps up with the moving player and
  // just the change of target is smoothed. With no bot the offset goes back to 0.
  LerpLook(target - base, fractions);
  animator->SetLookAtWeight(lookAtWeight * kLookWeight);
  animator->SetLookAtPosition(base + lookAtPositionShift);
}

void HeadIK::LerpLook(Vector3 shift, Vector3 fractions) {
  // Toward an x of 2, a fraction of 0.05 gives 0.1 in the first frame and 0.195 in the second.
  for (int axis = 0; axis < 3; ++axis)
    lookAtPositionShift[axis] = engine::Lerp(lookAtPositionShift[axis], shift[axis], fractions[axis]);
}

}  // namespace Velora::Application::Entities
