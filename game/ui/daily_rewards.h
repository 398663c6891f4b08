#pragma once

#include <string_view>
#include <vector>

#include "framework/entities/node.h"
#include "framework/entities/spine.h"
#include "game/ui/daily_progress_item.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigidBody;
class Transform;
}  // namespace engine

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {

class DailyBike;

// What a garage bay shows for its day. Every step does nothing here.
class DailyRewardBase : public Node {
 public:
  using RewardType = DailyProgressItem::RewardType;

  virtual void Setup(int rewardDay, RewardType type, int rewardPrize);
  virtual void StartSelectAnimation() {}
  virtual void StartUnselectAnimation() {}
  virtual void AnimateCollectReward() {}
  virtual void ShowNotTakenReward() {}
  virtual void ShowTakenReward() {}
  virtual void Reset() {}

  int day = 0;
  RewardType rewardType = RewardType::Coin;
  int prize = 0;
};

// A box of coins or gems that bursts open.
class DailyRewardCurrencyBox : public DailyRewardBase {
 public:
  static constexpr std::string_view openAnimationName = "Open";

  void OnAwake() override;
  void ShowNotTakenReward() override;
  void ShowTakenReward() override;
  void AnimateCollectReward() override;
  void Reset() override;
  virtual void OnCardBoxOpened() {}

  Node* fullBox = nullptr;
  Node* emptyBox = nullptr;
  Node* fullBoxModel = nullptr;  // carries the animator
  engine::Transform* explosionPoint = nullptr;
  std::vector<engine::RigidBody*> rigidbodies;  // the lid and the pieces
  Node* sparkingParticle = nullptr;
  engine::ParticleSystem* shaningParticle = nullptr;
  std::vector<Vector3> defaultPos;
  std::vector<Quaternion> defaultRot;
  Vector3 fullBoxModelStartScale = Vector3::One();
  float power = 4;

 private:
  void Burst();
};

class DailyRewardCoin : public DailyRewardCurrencyBox {
 public:
  void OnCardBoxOpened() override;
};

class DailyRewardGem : public DailyRewardCurrencyBox {
 public:
  void OnCardBoxOpened() override;
};

// Sends every piece below it spinning away; enabling it puts them back.
class ExplosionBox : public Node {
 public:
  void OnAwake() override;
  void OnEnable() override;
  virtual void Bang();
  virtual void Reset();

  std::vector<Node*> childrens;  // itself among them
  std::vector<Vector3> childrensPos;
  std::vector<Quaternion> childrensRot;
};

// The same with bodies that the bang pushes out.
class DailyRewardExplosionBox : public ExplosionBox {
 public:
  void Bang() override;
  void Reset() override;

  engine::Transform* explosionPoint = nullptr;
  std::vector<engine::RigidBody*> rigidbodies;
};

// The lucky box: it breaks into pieces.
class DailyRewardGiftBox : public DailyRewardBase {
 public:
  void ShowNotTakenReward() override;
  void AnimateCollectReward() override;
  void Reset() override;

  Node* box = nullptr;
  ExplosionBox* boxBroken = nullptr;
  engine::Animator* boxAnimator = nullptr;
};

class DailyRewardBike : public DailyRewardBase {
 public:
  void ShowNotTakenReward() override { ShowBike(); }
  void ShowTakenReward() override { ShowBike(); }
  void StartSelectAnimation() override;
  void StartUnselectAnimation() override;
  void AnimateCollectReward() override;
  void Reset() override;

  DailyBike* bike = nullptr;

 private:
  void ShowBike();
};

// Picks the reward object of its bay's kind and passes the steps on to it.
class DailyRewardController : public Node {
 public:
  using RewardType = DailyProgressItem::RewardType;

  void SetReward(int rewardDay, RewardType type, int rewardPrize);
  void ShowNotTakenReward();
  void ShowTakenReward();
  void StartSelectAnimation();
  void StartUnselectAnimation();
  // A bike is paid at once; the screen pays a box after its own presentation.
  void AnimateCollectReward();
  void Reset();

  DailyRewardCoin* coinReward = nullptr;
  DailyRewardGem* gemReward = nullptr;
  DailyRewardGiftBox* boxReward = nullptr;
  DailyRewardBike* bikeReward = nullptr;
  DailyRewardBase* currentReward = nullptr;
};

// "+500" with a coin or a gem, over the garage.
class DailyRewardPrizePanel : public Node {
 public:
  static constexpr std::string_view sequenceShowName = "show";

  void Show(DailyProgressItem::RewardType type, int prize);
  void Hide();

  Node* coinImage = nullptr;
  Node* gemImage = nullptr;
  Velora::Entities::Text* prizeText = nullptr;
  Node* spawnParticlePosition = nullptr;
};

// Its animation events go nowhere.
class DailyRewardSpine : public Packages::Spine::Entities::Spine {
 public:
  void OnSpineEvent(const engine::TrackEntry&, const engine::SkeletalEvent&) override {}
};

}  // namespace Velora::Application::Entities
