/*
 * Takes pickups, obstacles, vehicles, spawners and decor out of their object pools in a booted
 * game and checks how they look, move and return. The fixture boots to the menu and empties the
 * vehicle pools, and the tests then step the harness through game time and read positions, scales,
 * colours and active state. Many checks run twice on the same object, because a pooled object
 * keeps its memory between lives and has to come back as new. The current location and the events
 * are shared by the whole game, so a test sets the place it needs before the step that reads it.
 */
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "framework/entities/camera.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/collectables.h"
#include "game/track/decor.h"
#include "game/track/generation_item.h"
#include "game/track/props.h"
#include "game/track/traffic.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

using engine::GameObject;
using Managers::LocationsManager;
using test::Near;
using Velora::Managers::PoolsManager;
using Place = Managers::Location::Type;

// On the ground slab, far from the chunks and the riders of the menu.
constexpr Vector3 kSpot{0, GenerationItem::kHeight, 700};

class TrackObjectsTest : public test::GameTest {
 protected:
  void SetUp() override {
    // The boot comes first, since it is the menu's track that fills the pools emptied below.
    BootToMenu();
    // The tests count vehicles, so the menu's own track must send none.
    PoolsManager::ClearPools<MovingItemsSpawner>();
    // Vehicles already on their way go too, or Vehicles() would count them.
    PoolsManager::ClearPools<MovingObject>();
  }

  // Takes an object from its pool and places it on kSpot. The pool keeps ownership: after Dispose
  // the same object may be handed out again, so a reference must not be used past that point.
  template <class T>
  static T& Put() {
    T& item = PoolsManager::CreateElement<T>();
    item.SetPosition(kSpot);
    return item;
  }
  // Assigns through the reference that currentLocation() returns, so the place holds until the
  // next GoTo.
  static void GoTo(Place place) {
    LocationsManager::currentLocation() = &LocationsManager::GetLocation(place);
  }
  static bool IsTouchable(Node& node) {
    return node.gameObject().RequireComponent<engine::Collider>().enabled();
  }
  // Counts the vehicles in use whatever their concrete class: the trains of the tests below are
  // included.
  static size_t Vehicles() { return PoolsManager::GetPoolsActiveElements<MovingObject>().ToList().size(); }
};

TEST_F(TrackObjectsTest, APickupSpinsFliesOffAndComesBackWhole) {
  // A full second lets the collect animation finish, while 0.05 s leaves it midway, so the next
  // life is checked after a complete run and after a broken one.
  for (const float collectedFor : {1.0f, 0.05f}) {
    Gem& gem = Put<Gem>();
    const auto flash = [&] { return gem.meshRenderer->propertyBlock.GetColor("_FinalColor").a; };
    EXPECT_THAT(gem.GetScale(), Near(Vector3::One()));
    EXPECT_TRUE(IsTouchable(gem));
    EXPECT_EQ(flash(), 0);
    // A quarter turn in 3.75 s is 24 degrees a second; the tolerance of 3 degrees is an eighth of
    // a second of spin.
    harness.StepSeconds(3.75f);
    EXPECT_NEAR(gem.GetRotationY(), 90, 3);

    gem.AnimateCollect();
    // The collider is off as soon as the call returns, before any frame has run.
    EXPECT_FALSE(IsTouchable(gem));
    EXPECT_EQ(flash(), 1);
    harness.StepSeconds(collectedFor);
    if (collectedFor == 1) {
      EXPECT_THAT(gem.GetPosition(), Near(kSpot + Vector3{0, 3, 0}));
      EXPECT_THAT(gem.GetScale(), Near(Vector3{}));
      EXPECT_NEAR(gem.GetRotationY(), 180, 0.1f);
      EXPECT_EQ(flash(), 0);
      // The end of the animation leaves isCreated set; the gem goes back only through the Dispose
      // below.
      EXPECT_TRUE(gem.isCreated);
    }
    gem.Dispose();
    // The same address proves that this is the used gem in a new life. With a fresh one the checks
    // below would pass without showing any reset.
    ASSERT_EQ(&PoolsManager::CreateElement<Gem>(), &gem);
    EXPECT_THAT(gem.GetPosition(), Near(Vector3{}));
    EXPECT_EQ(flash(), 0);
    gem.Dispose();
  }
}

TEST_F(TrackObjectsTest, TheGiftTakesAnyWholePlaceBeforeTheLineAndLingersWhenCollected) {
  GiftBox& gift = *Put<GenerationItemFinish>().giftBox;
  std::set<float> xs, zs;
  // The rarest miss is in z, with ten values: if the draws are even, 300 of them skip a given
  // value with a chance of 0.9 to the power 300, about 2e-14.
  for (int i = 0; i < 300; ++i) {
    // The place is drawn on activation, so the box has to be hidden before it can draw again.
    gift.Deactivate();
    gift.Activate();
    xs.insert(gift.GetPositionX());
    zs.insert(gift.GetPositionZ());
    ASSERT_EQ(gift.GetPositionY(), 1.25f);
  }
  // The set is sorted and holds each value once, so this fails on a missing place, on one out of
  // range and on a fraction between two places.
  EXPECT_THAT(xs, testing::ElementsAre(-4, -3, -2, -1, 0, 1, 2, 3));
  EXPECT_THAT(zs, testing::ElementsAre(-19, -18, -17, -16, -15, -14, -13, -12, -11, -10));

  gift.AnimateCollect();
  // Still full size after 1.1 s and gone after 1.4 s: the box lingers before it shrinks.
  harness.StepSeconds(1.1f);
  EXPECT_EQ(gift.GetScaleX(), 1);
  harness.StepSeconds(0.3f);
  EXPECT_EQ(gift.GetScaleX(), 0);
}

TEST_F(TrackObjectsTest, BarriersAndBoxesTakeTheLookOfTheLocation) {
  const struct {
    Place place;
    // Pointers to members let a row name the field to compare with; it is read from the very
    // object under test.
    std::shared_ptr<engine::Mesh> Barrier::*mesh;
    std::shared_ptr<engine::Material> Box::*material;
  } cases[] = {
      {Place::Moon, &Barrier::moonMesh, &Box::sciFiMaterial},
      {Place::Beach, &Barrier::regularMesh, &Box::boxMaterial},
      {Place::Egypt, &Barrier::egyptMesh, &Box::crateMaterial},
      {Place::NewYork, &Barrier::regularMesh, &Box::boxMaterial},
      {Place::Cave, &Barrier::caveMesh, &Box::crateMaterial},
      {Place::Bridge, &Barrier::regularMesh, &Box::boxMaterial},
      {Place::Forest, &Barrier::regularMesh, &Box::crateMaterial},
      {Place::WildWest, &Barrier::regularMesh, &Box::crateMaterial},
  };
  std::set<const void*> looks;
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.place));
    GoTo(row.place);
    Barrier& barrier = Put<Barrier>();
    // The barrier is asked to choose its mesh, while the box has its material from being taken out
    // of the pool, which is why GoTo comes before both.
    barrier.SwitchMesh();
    Box& box = Put<Box>();
    EXPECT_EQ(barrier.meshFilter->mesh, barrier.*row.mesh);
    EXPECT_EQ(box.gameObject().RequireComponent<engine::Renderer>().sharedMaterial(), box.*row.material);
    looks.insert({(barrier.*row.mesh).get(), (box.*row.material).get()});
    barrier.Dispose();
    box.Dispose();
  }
  // Four meshes and three materials make 7. If two fields held the same asset, or none, the row
  // checks could pass without telling the looks apart.
  EXPECT_EQ(looks.size(), 7u);
  EXPECT_FALSE(looks.contains(nullptr));
}

TEST_F(TrackObjectsTest, AStackIsOnePieceUntilTouchedAndAgainInItsNextLife) {
  GameObject& rider = GameObject::Create("Rider");
  // The layer, the kinematic body and the collider make up what the stack reacts to; the test
  // moves it by hand.
  rider.SetLayer(Layer::kCharacter);
  rider.AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic);
  rider.AddComponent<engine::SphereCollider>();

  for (int life = 0; life < 2; ++life) {
    // In the second life the rider still stands where it broke the first stack, so it is lifted
    // away before the next one is taken.
    rider.transform().SetPosition(kSpot + Vector3{0, 50, 0});
    BoxPreset& stack = Put<BoxPreset>();
    // The parts are inactive while the stack is whole, and a search without Include would miss
    // them.
    const auto parts =
        stack.gameObject().GetComponentsInChildren<InteractableItem>(engine::Inactive::Include);
    ASSERT_GT(parts.size(), 1u);
    // Added after the parts were listed, so it is not among them: a box merely parented to the
    // stack stays active while the stack's own parts are hidden.
    Box& loose = PoolsManager::CreateElement<Box>();
    loose.SetParent(&stack, false);
    harness.StepSeconds(1);
    ASSERT_TRUE(stack.meshRenderer->enabled() && IsTouchable(stack));
    EXPECT_TRUE(loose.gameObject().activeSelf());
    for (InteractableItem* part : parts) EXPECT_FALSE(part->gameObject().activeSelf());

    rider.transform().SetPosition(stack.meshRenderer->bounds().center);
    harness.Step();
    EXPECT_FALSE(stack.meshRenderer->enabled() || IsTouchable(stack));
    // Starts as a point inside the stack. Bounds starting at the world origin would stretch all
    // the way to kSpot.
    engine::Bounds around{stack.meshRenderer->bounds().center, {}};
    for (InteractableItem* part : parts) {
      EXPECT_TRUE(part->gameObject().activeSelf());
      EXPECT_FALSE(part->GetKinematic());
      EXPECT_THAT(part->GetVelocity(), Near(Vector3{}));
      around = engine::Enclose(around, part->gameObject().RequireComponent<engine::Renderer>().bounds());
      // Sends the parts flying, so that the second life finds them at rest and in place only if
      // the stack has put them back.
      part->SetVelocity(0, 9, 9);
    }
    EXPECT_THAT(stack.boxCollider->size(), Near(around.size));
    // The collider's centre is local to the stack, which stands at kSpot.
    EXPECT_THAT(kSpot + stack.boxCollider->center(), Near(around.center));
    harness.StepSeconds(0.5f);
    stack.Dispose();
  }
}

TEST_F(TrackObjectsTest, ASpawnerUsesItsPointsInTurnUntilItIsDisposed) {
  CarSpawner& spawner = Put<CarSpawner>();
  // The spawn points and the sides are matched by index, so the third point needs a third side.
  spawner.spawnPoints.push_back(&spawner.gameObject().AddChild("Third", {0, 0, 30}).transform());
  spawner.sides = {1, -1, -1};
  harness.Step(2);
  // The last 0 is the wrap from the third point back to the first.
  for (const int point : {0, 1, 2, 0}) {
    SCOPED_TRACE(point);
    const MovingObject* car = spawner.lastSpawnedObject.get();
    ASSERT_TRUE(car);
    EXPECT_THAT(car->GetPosition(), Near(spawner.spawnPoints[point]->position(), 0.5f));
    EXPECT_NEAR(car->transform().forward().x, static_cast<float>(spawner.sides[point]), 0.001f);
    harness.StepSeconds(spawner.spawnDelay);
  }
  const float run = spawner.lastSpawnedObject->movementTime;
  spawner.Dispose();
  EXPECT_GT(Vehicles(), 0u);
  // No car is sent after the disposal, and the newest has at most one whole run left, so after
  // that time the road must be empty.
  harness.StepSeconds(run + 0.1f);
  EXPECT_EQ(Vehicles(), 0u);
}

TEST_F(TrackObjectsTest, ATrainSpawnerSendsOnlyTheTrainsOfTheLocation) {
  TrainSpawner& spawner = Put<TrainSpawner>();
  for (const Place place : {Place::WildWest, Place::Forest}) {
    GoTo(place);
    for (int i = 0; i < 10; ++i) {
      // Called directly with no time passing, so all ten trains of a place are sent at once and
      // none ends its run meanwhile.
      spawner.SpawnMovingObject();
      EXPECT_EQ(spawner.lastSpawnedObject->As<Train>()->trainSkin, place);
    }
  }
  GoTo(Place::Moon);
  harness.Step(2);
  EXPECT_FALSE(spawner.lastSpawnedObject);
  EXPECT_EQ(spawner.index, 1);
  // Ten trains for each of the two places; Moon has added none.
  EXPECT_EQ(Vehicles(), 20u);
}

TEST_F(TrackObjectsTest, AVehicleRunsItsDistanceHaltsInAPauseAndReturnsToItsPool) {
  const struct {
    // The side gives the sign and the method the axis: crossing runs along x, following along z.
    void (MovingObject::*start)(int);
    int side;
    Vector3 direction;
  } cases[] = {{&MovingObject::StartCrossMovement, 1, {1, 0, 0}},
               {&MovingObject::StartCrossMovement, -1, {-1, 0, 0}},
               {&MovingObject::StartFollowingMovement, -1, {0, 0, -1}},
               {&MovingObject::StartFollowingMovement, 1, {0, 0, 1}}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Train& train = Put<Train1>();
    (train.*row.start)(row.side);
    EXPECT_THAT(train.transform().forward(), Near(row.direction));
    // The wheels have tweens only when the train crosses.
    EXPECT_EQ(train.wheels.at(0)->GetTweens().empty(), row.direction.x == 0);
    harness.StepSeconds(train.movementTime / 2);
    Events::Pause.Call();
    // A second passes in the pause. If the train moved during it, it would be past the middle of
    // its distance below.
    harness.StepSeconds(1);
    Events::Resume.Call();
    EXPECT_THAT(train.GetPosition(), Near(kSpot + row.direction * (train.movementDistance / 2), 0.5f));
    harness.StepSeconds(train.movementTime / 2 + 0.1f);
    // Nothing here disposes the train; it returns to its pool at the end of its run.
    EXPECT_EQ(Vehicles(), 0u);
  }
}

TEST_F(TrackObjectsTest, AHighlightRunsAlongTheArrowsAndStartsOver) {
  auto& preset = *Put<GenerationItemFinish>().gameObject().GetComponentInChildren<ArrowsPreset>();
  const size_t count = preset.arrows.size();
  const auto glow = [&](size_t i) {
    const auto& renderer = preset.arrows[i % count]->gameObject().RequireComponent<engine::Renderer>();
    // Blue alone places the colour between the two: 0 is the default and 1 the highlight.
    return engine::InverseLerp(preset.defaultColor.b, preset.highlightColor.b,
                               renderer.propertyBlock.GetColor("_BaseColor").b);
  };
  // Each arrow has a turn of 0.1 s, and this offset puts the samples in the middle of the turns.
  harness.StepSeconds(0.05f);
  for (size_t i = 0; i < 2 * count; ++i) {
    EXPECT_GT(glow(i), 0.6f) << i;
    EXPECT_NEAR(glow(i + 1), 0, 0.001f) << i;
    harness.StepSeconds(0.1f);
  }

  EXPECT_TRUE(GameObject::Create("No arrows").AddComponent<ArrowsPreset>().GetTweens().empty());
}

TEST_F(TrackObjectsTest, ASpectatorDrawsItsAnimationAndColoursEachTimeItIsShown) {
  auto& spectator = *Put<GenerationItemFinish>().gameObject().GetComponentInChildren<CrowdBot>();
  // A draw of this texture now finds nothing. The block must then hold no texture, rather than the
  // one from the previous showing.
  engine::Resources::Remove("Textures/Bots/ColorBot.3");
  // Stands for a property set by someone else, which a new draw must leave in the block.
  spectator.renderer->propertyBlock.SetFloat("_Kept", 1);
  std::set<std::string> states, textures;
  for (int i = 0; i < 200; ++i) {
    spectator.Deactivate();
    spectator.Activate();
    states.insert(spectator.animator->state());
    const auto& texture = spectator.renderer->propertyBlock.GetTexture("_MainTex");
    textures.insert(texture ? texture->name : "");
  }
  EXPECT_EQ(states.size(), 7u);
  EXPECT_THAT(textures, testing::ElementsAre("", "ColorBot.1", "ColorBot.2", "ColorBot.4", "ColorBot.5"));
  EXPECT_EQ(spectator.renderer->propertyBlock.GetFloat("_Kept"), 1);
}

TEST_F(TrackObjectsTest, TheGroundIsLevelWithTheRoadFromBehindTheStartToPastTheFinish) {
  const float length = Managers::LevelsManager::GetLevelLength();
  for (const float shift : {0.0f, length}) {
    // The same stretch is probed before and after the world is moved back by a level, so the
    // ground has to cover both.
    Events::WorldShiftBackBy.Call(shift);
    for (float z = -200; z < length + 400; z += 37) {
      const auto hit = engine::Physics::BoxCast({{4.5f, 1.68f, z}, {0, -1, 0}}, {0.3f, 0.05f, 0.05f}, 1.6f,
                                                engine::Layers::Bit(Layer::kGround));
      // Stops at the first gap, since the hit is dereferenced next; the message gives its z.
      ASSERT_TRUE(hit) << z;
      ASSERT_NEAR(hit->point.y, GenerationItem::kHeight, 0.005f) << z;
    }
  }
}

TEST_F(TrackObjectsTest, HandingOutUsingAndReturningAllocateNothingOnceWarm) {
  GoTo(Place::WildWest);
  const auto cycle = [this] {
    // The same seed gives each cycle the same draws. Otherwise the counted cycle could draw
    // something the warm-up never touched.
    engine::Random::Seed(1);
    for (int i = 0; i < 10; ++i) {
      Coin& coin = Put<Coin>();
      BoxPreset& stack = Put<BoxPreset>();
      // A plain array on the stack, so the list itself allocates nothing. All the objects are held
      // at the same time, as the pools have to supply them.
      Node* const all[] = {&coin,
                           &stack,
                           &Put<Barrier>(),
                           &Put<Barrel>(),
                           &Put<Box>(),
                           &Put<CarSpawner>(),
                           &Put<TrainSpawner>(),
                           &Put<GenerationItemFinish>()};
      coin.AnimateCollect();
      stack.CombineMesh();
      stack.SetUncombined();
      harness.StepSeconds(0.5f);
      for (Node* node : all) node->Dispose();
      // Vehicles outlive their spawner, so they are returned separately.
      PoolsManager::ClearPools<MovingObject>();
    }
  };
  cycle();
  cycle();
  EXPECT_EQ(test::CountAllocations(cycle), 0);
}

}  // namespace
}  // namespace Velora::Application::Entities
