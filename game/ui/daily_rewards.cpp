/*
 * Shows and collects the reward of one garage bay: a coin or gem box that bursts, a lucky box that
 * breaks, or a bike. DailyRewardController picks one reward object by kind and passes the later
 * steps to it until Reset lets it go. The objects are used again for other days, so the boxes
 * record the rest poses of their pieces on awake and restore them on reset. Collecting raises
 * events for other code to react to. The prize panel works apart from this and scales itself in
 * and out.
 */
#include "game/ui/daily_rewards.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/utils.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/daily_bike.h"
#include "game/progression/daily_reward_manager.h"

namespace Velora::Application::Entities {

using Managers::DailyRewardManager;

namespace {

constexpr float kShineDelay = 0.45f;
constexpr float kBurstDelay = 0.56f;
constexpr float kBikeLockTime = 2;
constexpr float kBangTime = 1;
constexpr float kSpread = 15;
constexpr float kPanelShowTime = 0.3f;
constexpr float kMinDistance = 0.00001f;

// Away from `center`; nothing when the body sits on it.
Vector3 AwayFrom(const engine::RigidBody& body, const engine::Transform* center) {
  // A missing center counts as the world origin. An offset of (3, 0, 4) has length 5 and gives
  // (0.6, 0, 0.8); the minimum distance prevents a division by zero.
  const Vector3 offset = body.transform().position() - (center ? center->position() : Vector3());
  return offset.Length() > kMinDistance ? offset / offset.Length() : Vector3();
}

void Push(engine::RigidBody& body, Vector3 impulse) {
  // A kinematic body does not respond to forces, so it is released before the impulse.
  body.SetKinematic(false);
  body.AddForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace

void DailyRewardBase::Setup(int rewardDay, RewardType type, int rewardPrize) {
  day = rewardDay;
  rewardType = type;
  prize = rewardPrize;
}

// Coin and gem boxes.

void DailyRewardCurrencyBox::OnAwake() {
  DailyRewardBase::OnAwake();
  // Poses are stored in the order of rigidbodies, because Reset pairs them by index. Clearing
  // first keeps the pairs aligned if this runs again.
  defaultPos.clear();
  defaultRot.clear();
  for (const engine::RigidBody* body : rigidbodies) {
    defaultPos.push_back(body->transform().localPosition());
    defaultRot.push_back(body->transform().localRotation());
  }
  if (fullBoxModel) fullBoxModelStartScale = fullBoxModel->GetScale();
}

void DailyRewardCurrencyBox::ShowNotTakenReward() {
  fullBox->Activate();
  emptyBox->Deactivate();
}

void DailyRewardCurrencyBox::ShowTakenReward() {
  emptyBox->Activate();
  fullBox->Deactivate();
}

void DailyRewardCurrencyBox::AnimateCollectReward() {
  if (auto* animator = fullBoxModel->gameObject().GetComponent<engine::Animator>()) {
    animator->SetTrigger(openAnimationName);
  }
  // The two sequences are separate, so both delays count from this call: the shine starts at 0.45
  // s and the burst follows 0.11 s later.
  Sequence({Delay(kShineDelay, [this] {
    if (shaningParticle) shaningParticle->Play();
  })});
  Sequence({Delay(kBurstDelay, [this] {
    OnCardBoxOpened();
    if (sparkingParticle) sparkingParticle->Deactivate();
    Burst();
  })});
}

void DailyRewardCurrencyBox::Burst() {
  // The direction has length 1, so the push equals power at whatever distance, 4 by default. A
  // piece right at the center is only let go.
  for (engine::RigidBody* body : rigidbodies) Push(*body, AwayFrom(*body, explosionPoint) * power);
}

void DailyRewardCurrencyBox::Reset() {
  for (size_t i = 0; i < rigidbodies.size() && i < defaultPos.size(); ++i) {
    engine::RigidBody& body = *rigidbodies[i];
    // Made kinematic before it is moved, so that physics no longer drives the piece while its pose
    // is restored.
    body.SetKinematic(true);
    body.transform().SetLocalPosition(defaultPos[i]);
    body.transform().SetLocalRotation(defaultRot[i]);
  }
  fullBoxModel->SetScale(fullBoxModelStartScale);
  fullBox->Deactivate();
  emptyBox->Deactivate();
  // The burst switched this off, so it is switched on again for the next use.
  if (sparkingParticle) sparkingParticle->Activate();
}

void DailyRewardCoin::OnCardBoxOpened() { Events::DailyRewardCardBoxCoinOpened.Call(); }

void DailyRewardGem::OnCardBoxOpened() { Events::DailyRewardCardBoxGemOpened.Call(); }

// Broken boxes.

void ExplosionBox::OnAwake() {
  Node::OnAwake();
  // The result includes this node. Its pose is stored too, which keeps one index valid for all
  // three vectors; the loops skip it so that the box itself stays where it is.
  childrens = gameObject().GetComponentsInChildren<Node>(engine::Inactive::Include);
  childrensPos.clear();
  childrensRot.clear();
  for (const Node* child : childrens) {
    childrensPos.push_back(child->transform().localPosition());
    childrensRot.push_back(child->transform().localRotation());
  }
}

void ExplosionBox::OnEnable() {
  Node::OnEnable();
  // A virtual call: in DailyRewardExplosionBox it also makes the bodies kinematic.
  Reset();
}

void ExplosionBox::Reset() {
  for (size_t i = 0; i < childrens.size(); ++i) {
    if (childrens[i] == this) continue;
    childrens[i]->transform().SetLocalPosition(childrensPos[i]);
    childrens[i]->transform().SetLocalRotation(childrensRot[i]);
  }
}

void ExplosionBox::Bang() {
  for (Node* child : childrens) {
    if (child == this) continue;
    child->StopTweens();
    const Vector3 from = child->transform().localPosition();
    Vector3 spin;
    for (float* angle : {&spin.x, &spin.y, &spin.z}) {
      const int degrees = engine::Random::Range(180, 360);
      *angle = static_cast<float>(degrees * Utils::Chance(50));
    }
    const float sideways = engine::Random::Value();
    const int side = Utils::Chance(50);
    // A draw of 0.25 gives 1.5 sideways before the side factor. Heights spread from 0.5: a piece
    // at y = 0.7 heads for 3, one at 0.3 for -3.
    const Vector3 to{(sideways + 0.5f) * 2 * static_cast<float>(side), (from.y - 0.5f) * kSpread,
                     from.z * kSpread};
    // Separate sequences let the spin and the flight run together over the same second.
    child->Sequence({child->RotateBy(kBangTime, spin)});
    child->Sequence({child->Move(kBangTime, to)});
  }
}

// Physics replaces the tweened flight, so the base Bang is not called. The impulse has length 1,
// with no power factor.
void DailyRewardExplosionBox::Bang() {
  for (engine::RigidBody* body : rigidbodies) Push(*body, AwayFrom(*body, explosionPoint));
}

void DailyRewardExplosionBox::Reset() {
  ExplosionBox::Reset();
  // The pieces are held still until the next Bang releases them.
  for (engine::RigidBody* body : rigidbodies) body->SetKinematic(true);
}

// The lucky box.

void DailyRewardGiftBox::ShowNotTakenReward() {
  if (boxAnimator) boxAnimator->SetEnabled(true);
  box->Activate();
  boxBroken->Deactivate();
}

void DailyRewardGiftBox::AnimateCollectReward() {
  box->Deactivate();
  // Enabling the broken box puts its pieces back, so Bang has to come after this; the other way
  // round, the reset would undo it.
  boxBroken->Activate();
  boxBroken->Bang();
  Events::DailyRewardLuckyBoxOpened.Call();
}

void DailyRewardGiftBox::Reset() {
  if (boxAnimator) boxAnimator->SetEnabled(false);
  box->Deactivate();
  boxBroken->Deactivate();
}

// The bike.

void DailyRewardBike::ShowBike() {
  bike->Activate();
  // The day is the one stored by Setup, which must have run first. Without bike data the skin
  // stays as it was.
  const auto& cell = Managers::BikesManager::GetDailyRewardBikeByDay(day);
  if (cell.bikeData) bike->SetSkin(*cell.bikeData);
}

void DailyRewardBike::StartSelectAnimation() { bike->StartSelectAnimation(); }

void DailyRewardBike::StartUnselectAnimation() { bike->StartUnselectAnimation(); }

void DailyRewardBike::AnimateCollectReward() {
  Events::LockControlRequest.Call();
  Events::DailyRewardBikeTaken.Call();
  bike->StartBikeTakeAnimation();
  // Pairs with the lock request above: control is requested back after 2 seconds, and without this
  // the lock would have no matching unlock here.
  Sequence({Delay(kBikeLockTime, [] { Events::UnlockControlRequest.Call(); })});
}

void DailyRewardBike::Reset() { bike->Reset(); }

// The bay's reward.

void DailyRewardController::SetReward(int rewardDay, RewardType type, int rewardPrize) {
  // If the object for the kind is not set, currentReward becomes null and the later steps do
  // nothing.
  switch (type) {
    case RewardType::Coin: currentReward = coinReward; break;
    case RewardType::Gem: currentReward = gemReward; break;
    case RewardType::Box: currentReward = boxReward; break;
    case RewardType::Bike: currentReward = bikeReward; break;
  }
  if (currentReward) currentReward->Setup(rewardDay, type, rewardPrize);
}

void DailyRewardController::ShowNotTakenReward() {
  if (currentReward) currentReward->ShowNotTakenReward();
}

void DailyRewardController::ShowTakenReward() {
  if (currentReward) currentReward->ShowTakenReward();
}

void DailyRewardController::StartSelectAnimation() {
  if (currentReward) currentReward->StartSelectAnimation();
}

void DailyRewardController::StartUnselectAnimation() {
  if (currentReward) currentReward->StartUnselectAnimation();
}

void DailyRewardController::AnimateCollectReward() {
  if (!currentReward) return;
  currentReward->AnimateCollectReward();
  if (currentReward->rewardType == RewardType::Bike) {
    DailyRewardManager::ReceiveReward();
  } else {
    Events::DailyRewardBoxOpened.Call();
  }
}

void DailyRewardController::Reset() {
  if (currentReward) currentReward->Reset();
  // From here on the steps are ignored until the next SetReward.
  currentReward = nullptr;
}

// The prize panel.

void DailyRewardPrizePanel::Show(DailyProgressItem::RewardType type, int prize) {
  using RewardType = DailyProgressItem::RewardType;
  // Box and Bike match neither branch and leave both icons as they were.
  if (type == RewardType::Gem) {
    gemImage->Activate();
    coinImage->Deactivate();
  } else if (type == RewardType::Coin) {
    coinImage->Activate();
    gemImage->Deactivate();
  }
  prizeText->Activate();
  prizeText->SetText("+" + std::to_string(prize));
  // Stopping the named tween first keeps a repeated Show from running two scale tweens at once.
  StopTween(sequenceShowName);
  Sequence({Scale(kPanelShowTime, 1).SetEase(Ease::InCubic), Name(sequenceShowName)});
}

void DailyRewardPrizePanel::Hide() {
  // A show tween still running would scale the panel up again after the zero.
  StopTween(sequenceShowName);
  SetScale(0);
}

}  // namespace Velora::Application::Entities
