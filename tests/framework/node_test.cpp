/*
 * Checks Node on live engine objects: its create and dispose hooks, pausing, subscription down the
 * tree, and the accessors that work on whichever image, mesh or body the object has. Small
 * subclasses count their hook calls, and the tests compare those counts with the state of the
 * object. Start hooks and tweens advance when a test steps the harness, so the place of a step
 * between two calls matters.
 */
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/entity_fixture.h"

namespace {

using namespace engine;
using Velora::Entities::Node;

// The subscriptions field is a balance, not a total: unsubscribing lowers it again.
struct Counting : Node {
  void OnCreate() override { ++creates; }
  void OnDispose() override { ++disposes; }
  void Subscribe() override { ++subscriptions; }
  void Unsubscribe() override { --subscriptions; }

  int creates = 0, disposes = 0, subscriptions = 0;
};

struct Special : Counting {};

using NodeTest = test::EntityTest;

TEST_F(NodeTest, CreateAndDisposeRunTheirHooksOnceAndOnlyWithAction) {
  auto& node = Add<Counting>();
  node.gameObject().AddComponent<RigidBody>().SetVelocity({1, 2, 3});
  // The node was never created, so this changes nothing and the object stays active.
  node.Dispose();
  EXPECT_TRUE(node.gameObject().activeSelf());
  // With false the object is deactivated without its hook, which is why one dispose is counted at
  // the end.
  node.Dispose(false);
  EXPECT_FALSE(node.gameObject().activeSelf());

  node.Create(true).Create(true);
  EXPECT_TRUE(node.gameObject().activeSelf());
  // The velocity set at the top does not survive into the next life of the node.
  EXPECT_EQ(node.GetVelocity(), Vector3{});
  node.Dispose();
  node.Dispose();
  node.Create(false);
  EXPECT_EQ(node.creates, 1);
  EXPECT_EQ(node.disposes, 1);
}

TEST_F(NodeTest, StartHookCreatesUnlessDisabledOnStartAndNeverSubscribes) {
  const struct {
    // Only a node that is disabled on start and was not created before ends up inactive. One
    // created by hand is not created again by the start hook.
    bool disableOnStart, createdBefore, created;
  } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const auto& row : cases) {
    auto& node = Add<Counting>();
    node.disableOnStart = row.disableOnStart;
    if (row.createdBefore) node.Create(true);
    harness.Step();
    EXPECT_EQ(node.gameObject().activeSelf(), row.created);
    EXPECT_EQ(node.creates, row.created ? 1 : 0);
    EXPECT_EQ(node.disposes + node.subscriptions, 0);
  }
}

TEST_F(NodeTest, PauseHoldsTheTweensOfTheActiveTreeUntilResumed) {
  Node& root = Add<Node>();
  // The object in between has no Node, so pausing has to reach past it.
  Node& child = Add<Node>(&root.gameObject().AddChild("plain"));
  Node& hidden = Add<Node>(&root.gameObject());
  hidden.Deactivate();
  child.Sequence({child.Move(0.1f, {1, 0, 0})});

  root.Pause();
  // Much longer than the tween of 0.1 seconds, which would have finished if it were not held.
  harness.StepSeconds(0.5f);
  EXPECT_EQ(child.GetPositionX(), 0);
  EXPECT_FALSE(hidden.isPaused);
  root.Resume();
  harness.StepSeconds(0.5f);
  EXPECT_EQ(child.GetPositionX(), 1);

  child.Pause();
  root.Resume();
  EXPECT_TRUE(child.isPaused) << "a running node does not resume its children";
  // A round trip through inactive clears the pause that Resume on the root left in place.
  root.Deactivate();
  root.Activate();
  EXPECT_FALSE(child.isPaused);
}

TEST_F(NodeTest, SubscriptionReachesInactiveDescendantsButLayersDoNot) {
  auto& root = Add<Special>();
  auto& child = Add<Counting>(&root.gameObject());
  auto& hidden = Add<Special>(&child.gameObject());
  hidden.Deactivate();

  root.SubscribeChildren();
  root.SubscribeChildrenOfType<Special>();
  // The root leaves itself out of both calls, although it is a Special. The child gets only the
  // first call, and the hidden node, a Special, gets both.
  EXPECT_THAT((std::vector{root.subscriptions, child.subscriptions, hidden.subscriptions}),
              testing::ElementsAre(0, 1, 2));
  root.UnsubscribeChildren();
  EXPECT_EQ(hidden.subscriptions, 1);

  root.SetLayerRecursive(7);
  EXPECT_EQ(child.gameObject().layer(), 7);
  EXPECT_EQ(hidden.gameObject().layer(), 0);
}

TEST_F(NodeTest, SetSpriteIgnoresPlaceholdersAndResizesOnlySimpleImages) {
  for (const char* path : {"Sprites/coin", "Sprites/white-square"}) {
    Resources::Register(path, [] { return std::make_shared<Sprite>(std::make_shared<Texture>(8, 4)); });
  }
  for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced}) {
    Node& node = Add<Node>();
    PlaceRect(node.gameObject(), {.size = {50, 60}});
    Image& image = node.gameObject().AddComponent<Image>();
    image.type = type;
    // The coin comes first, so the placeholder and the missing sprite have something that they
    // must not replace.
    for (const char* path : {"Sprites/coin", "Sprites/white-square", "Sprites/none"}) node.SetSprite(path);
    EXPECT_EQ(image.shownSprite()->name, "coin");
    node.SetScale(2);
    // A simple image takes the sprite's width of 8, scaled to 16; a sliced one keeps the rect's
    // 50, scaled to 100.
    EXPECT_EQ(node.GetWidthScaled(), type == Image::Type::Simple ? 16 : 100);
  }
}

TEST_F(NodeTest, SetTexturePrefersThePlainMeshAndAMissingOneClears) {
  Node& node = Add<Node>();
  const auto texture = std::make_shared<Texture>(1, 1);
  auto& skinned = node.gameObject().AddComponent<SkinnedMeshRenderer>();
  // There is no plain mesh yet, so the texture goes to the skinned one.
  node.SetTexture(texture);
  auto& mesh = node.gameObject().AddComponent<MeshRenderer>();
  mesh.material()->SetTexture("_BaseMap", texture);
  node.SetTexture("Textures/none");
  EXPECT_EQ(mesh.material()->GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(skinned.material()->GetTexture("_BaseMap"), texture);
}

TEST_F(NodeTest, BodyAccessorsPreferThe3DBodyAndFallBack) {
  Node& node = Add<Node>();
  // Without a body the getter falls back to false, while the setter throws.
  EXPECT_FALSE(node.GetSimulate());
  EXPECT_THROW(node.SetForce(0, 1, 0), NullReferenceError);

  auto& flat = node.gameObject().AddComponent<RigidBody2D>();
  node.SetVelocity(1, 2, 3);
  node.SetAngularVelocity(4);
  // The 2D body drops z, and its single angular value is read back on all three axes.
  EXPECT_EQ(node.GetVelocity(), (Vector3{1, 2, 0}));
  EXPECT_EQ(node.GetAngularVelocity(), (Vector3{4, 4, 4}));

  node.gameObject().AddComponent<RigidBody>();
  node.SetVelocityZ(5);
  // The 3D body now answers. Its x and y are 0, not the 1 and 2 still held by the 2D body.
  EXPECT_EQ(node.GetVelocity(), (Vector3{0, 0, 5}));
  // Reaches both bodies: the 3D one becomes kinematic and the 2D one is no longer simulated.
  node.DisableSimulations();
  EXPECT_TRUE(node.GetKinematic());
  EXPECT_FALSE(flat.simulated);
}

}  // namespace
