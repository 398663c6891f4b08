/*
 * Drives the camera rig of a booted game and checks its poses, field of view, visible layers and
 * bend point. Tests that need an undisturbed race disable the player's updates and place it by
 * hand, then let the harness run long enough for the rig to settle. Others call the rig's frame
 * method directly, to look at a single update. The bend point is a shader global that the rig
 * writes while it follows, so it also tells whether following took place.
 */
#include "game/track/main_camera.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/player.h"
#include "game/track/generation_manager.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Velora::Application::Managers;
using engine::Vector3;
using test::Near;
using Velora::Application::Entities::Character;
using Velora::Application::Entities::MainCamera;
using Bus = Velora::Application::Events;
namespace Layer = Velora::Application::Layer;

class MainCameraTest : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    rig = Velora::Managers::CameraManager::camera()->As<MainCamera>();
    ASSERT_NE(rig, nullptr);
  }

  // A race in which the player stands where it is put, so that nothing on the track matters.
  void StartStillRace() {
    // The race must be started first, with the player still enabled. Only the player's own updates
    // stop afterwards; the rig goes on following its position.
    StartRace();
    rig->player()->SetEnabled(false);
  }

  // The tolerance applies to the direction alone; the position is compared with the default one.
  // Roll is not covered, since only the forward vector is checked.
  void ExpectPose(Vector3 position, Vector3 rotation, float tolerance = 0.01f) const {
    EXPECT_THAT(rig->component->GetPosition(), Near(position));
    EXPECT_THAT(rig->component->transform().forward(),
                Near(engine::Quaternion::Euler(rotation) * Vector3::Forward(), tolerance));
  }

  static Vector3 BendPoint() {
    const engine::Vector4 point = engine::ShaderGlobals::GetVector("_WorldBendPoint");
    return {point.x, point.y, point.z};
  }

  MainCamera* rig = nullptr;
};

TEST_F(MainCameraTest, TakesThePoseOfEachStageOfARace) {
  ExpectPose({1.25f, 2.3f, -2.9f}, {27, -21, 0});
  StartStillRace();
  // Long enough for the move from the start pose to the race pose to end.
  harness.StepSeconds(2.1f);
  ExpectPose(rig->cameraGamePos, rig->cameraGameRot);
  EXPECT_TRUE(rig->isAllowCameraRotaion);

  // Resuming does not start the move again.
  ChangeState(State::Pause);
  ChangeState(State::Prepare);
  ChangeState(State::Game);
  // Three steps are far fewer than the first move needed, so a move begun again would still be on
  // its way here.
  harness.Step(3);
  EXPECT_FLOAT_EQ(rig->positionInterpolationFactorZ, 0.15f);

  rig->OnPlayerFinished();
  harness.StepSeconds(1.1f);
  ExpectPose({1.85f, 3, -2.1f}, {40, -40, 0});

  for (const bool won : {true, false}) {
    LevelsManager::currentLevelSucceed() = won;
    // A drift is planted so that the reset has something to clear. After a lost level x must be
    // back at 0, while after a won one it stays 1.
    rig->floatingPosition = {1, 1, 0};
    Bus::CameraResetRequest.Call();
    ExpectPose(won ? rig->cameraFinishPos : rig->cameraStartPos,
               won ? rig->cameraFinishRot : rig->cameraStartRot);
    EXPECT_EQ(rig->floatingPosition.x, won ? 1 : 0);
  }
}

TEST_F(MainCameraTest, FollowsForwardOnlyAndKeepsTheRiderInAPortraitView) {
  StartStillRace();
  constexpr float kPortraitAspect = 540.0f / 960;
  const float edge = SettingsManager::settings().controlRangeX;
  const struct {
    Vector3 player;
    // The first two stops put the player at either edge of its range and the third puts it high in
    // the air. The last moves it back from 12 to 11, and the rig must stay at 12.
    float rigZ;
  } stops[] = {{{edge, 0.18f, 6}, 6}, {{-edge, 0.18f, 9}, 9}, {{0, 5, 12}, 12}, {{0, 0.18f, 11}, 12}};
  for (const auto& stop : stops) {
    rig->player()->SetPosition(stop.player);
    harness.StepSeconds(2.5f);
    EXPECT_NEAR(rig->GetPositionZ(), stop.rigZ, 0.01f);
    EXPECT_EQ(BendPoint(), rig->GetPosition());

    const engine::Camera& camera = *rig->GetCamera();
    // Checks a point at the player's position and one 1.8 above it, so that the whole height of
    // the rider is covered.
    for (const float height : {0.0f, 1.8f}) {
      const Vector3 seen = camera.WorldToViewportPoint(stop.player + Vector3{0, height, 0});
      // Converts the offset from the centre into a share of a portrait view's width, whatever the
      // shape of the test's own view. At an aspect of 16:9, x = 0.6 gives 0.1 * 1.778 / 0.5625 =
      // 0.316, which is inside the limit of 0.45. That limit leaves a margin of 5% at each side.
      EXPECT_NEAR((seen.x - 0.5f) * camera.aspect() / kPortraitAspect, 0, 0.45f);
      EXPECT_NEAR(seen.y, 0.5f, 0.45f);
    }
  }

  rig->floationDelay = false;  // a new drift step too
  EXPECT_EQ(test::CountAllocations([&] { rig->OnLateFrame(); }), 0);
}

TEST_F(MainCameraTest, AFlipBoostWidensTheViewForAWhileButNotDuringAPause) {
  StartStillRace();
  const auto& settings = SettingsManager::settings();
  rig->OnPlayerFlipBoost(1);
  // Just past the widening phase, so the pause begins while the view is at its widest.
  harness.StepSeconds(settings.playerPerfectStartTime + 0.02f);
  ChangeState(State::Pause);
  harness.StepSeconds(2);
  EXPECT_NEAR(rig->component->GetField(), 80, 0.1f);
  ChangeState(State::Prepare);
  ChangeState(State::Game);
  harness.StepSeconds(settings.playerPerfectEndTime + 0.1f);
  // Compared exactly, because the field has to land on its normal value and not merely come close
  // to it.
  EXPECT_EQ(rig->component->GetField(), 70);
}

TEST_F(MainCameraTest, WhatItFollowsDependsOnTheState) {
  const struct {
    State state;
    bool crashed, follows;
  } cases[] = {
      {State::MenuTutorial, false, true}, {State::Lose, true, true},      {State::Finish, false, true},
      {State::Finish, true, false},       {State::Missions, true, false}, {State::Settings, false, false},
      {State::Pause, false, false},       {State::Prepare, false, false}, {State::Store, false, false},
      {State::Map, false, false},         {State::Revive, false, false},  {State::Cloakroom, false, false},
  };
  auto& player = *rig->player();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Assigned directly instead of through ChangeState, so that the rig's single update is tested
    // without a screen change that could move the camera itself.
    StatesManager::currentState() = c.state;
    player.state = c.crashed ? Character::State::Crash : Character::State::Normal;
    // Moving the player makes a followed target differ from the old one. The rig's sideways step
    // below does the same for the bend point; without these two moves a case that wrongly stands
    // still could pass.
    player.SetPositionZ(player.GetPositionZ() + 5);
    const Vector3 targetBefore = rig->target;
    const Vector3 bendBefore = BendPoint();
    rig->SetPositionX(rig->GetPositionX() + 1);
    rig->OnLateFrame();
    // After a crash the camera looks at the head bone, since the body may have left the place
    // where the player object stands.
    const Vector3 followed = c.crashed ? player.skeleton->boneHead->position() : player.GetPosition();
    EXPECT_EQ(rig->target, c.follows ? followed : targetBefore);
    EXPECT_EQ(BendPoint(), c.follows ? rig->GetPosition() : bendBefore);
  }
}

TEST_F(MainCameraTest, AScriptedMoveSuspendsFollowing) {
  int arrivals = 0;
  rig->MoveToward({2, 1, 30}, [&] { ++arrivals; });
  harness.StepSeconds(1.1f);
  EXPECT_THAT(rig->GetPosition(), Near({2, 1, 30}));
  // The rig has arrived by now, but the callback comes later, within the next second. Following
  // resumes after that and draws x back to 0.
  EXPECT_EQ(arrivals, 0);
  harness.StepSeconds(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(rig->GetPositionX(), 0, 0.1f);

  rig->OnWorldShiftBackBy(20);
  // The rig follows forward only, so it was still at 30 although the player is behind it: 30 - 20
  // = 10.
  EXPECT_NEAR(rig->GetPositionZ(), 10, 0.01f);
}

TEST_F(MainCameraTest, IsBackAtThePlayerBeforeTheTrackIsGenerated) {
  // A far position makes the order visible. If the track were generated before the rig returned,
  // the generation point would be measured from 500.
  rig->SetPositionZ(500);
  Velora::Events::RequestReset();
  EXPECT_EQ(rig->GetPositionZ(), rig->player()->GetPositionZ());
  EXPECT_LT(GenerationManager::generationPointZ(), 500);
}

TEST_F(MainCameraTest, EachScreenHasItsViewAndItsLayers) {
  const auto draws = [&](int layer) {
    return (rig->GetCamera()->cullingMask & engine::Layers::Bit(layer)) != 0;
  };
  // UI must be drawn on every screen. Passing kUI itself means that none of the five listed layers
  // may show, because it is not among them.
  const auto expectOnly = [&](int shown) {
    EXPECT_TRUE(draws(Layer::kUI));
    for (const int layer :
         {Layer::kGround, Layer::kStore, Layer::kDailyReward, Layer::kMaps, Layer::kCloakroom}) {
      EXPECT_EQ(draws(layer), layer == shown) << layer;
    }
  };

  ChangeState(State::Map);
  expectOnly(Layer::kMaps);
  ExpectPose({2, 2.5f, 0}, {0, 90, 0});

  ChangeState(State::Cloakroom);
  expectOnly(Layer::kCloakroom);
  engine::Transform& point = CloakroomManager::cloakroomScene()->GetCameraPointTransform();
  ExpectPose(point.position(), point.eulerAngles());

  // With the rig away from the origin, a camera placed relative to it instead of in world space
  // would miss the point.
  rig->SetPosition(1, 2, 3);
  Bus::StoreShowed.Call(&point);
  expectOnly(Layer::kStore);
  EXPECT_THAT(rig->component->transform().position(), Near(point.position()));

  // Set before the screen opens, because the opening view depends on it. Index 3 puts the rig at
  // -12, which is 4 units for each reward.
  Velora::Rewards::RewardsManager::currentIndex() = 3;
  ChangeState(State::DailyReward);
  expectOnly(Layer::kDailyReward);
  EXPECT_EQ(rig->GetPositionX(), -12);
  // One step without scrolling must leave the rig at the chosen reward.
  harness.Step();
  EXPECT_FLOAT_EQ(rig->GetPositionX(), -12);
  Bus::DailyRewardScrollMoved.Call(-1);
  harness.Step();
  // The garage extends toward negative x, so its far end is minus its full length.
  EXPECT_EQ(rig->GetPositionX(), -DailyRewardManager::GetFullGarageLength());

  rig->OnRentState();
  expectOnly(Layer::kUI);

  ChangeState(State::Menu);
  expectOnly(Layer::kGround);
  ExpectPose(rig->cameraStartPos, rig->cameraStartRot);
}

}  // namespace
