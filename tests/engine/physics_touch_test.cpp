/*
 * Checks which objects are told of contacts and trigger overlaps, in what order and how often.
 * Listener components turn the callbacks into lines such as "rider hits slab", and the listeners
 * of one test share a log, so an expected list also fixes the order among objects. Heard steps the
 * harness and empties that log, so an expectation covers just the frames since the one before. The
 * first name in a line is the listener's object, the last that of the other collider, which for a
 * rider is its child "frame".
 */
#include "tests/engine/physics_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  explicit Listener(std::vector<std::string>& lines) : log(lines) {}

  void OnContactEnter(const Contact& contact) override {
    EXPECT_TRUE(contact.own.transform().IsChildOf(transform()));
    Hear(" hits ", contact.other);
  }
  void OnTriggerEnter(Collider& other) override { Hear(" enters ", other); }
  void Hear(const char* verb, Collider& other) {
    log.push_back(gameObject().name() + verb + other.gameObject().name());
    if (react) react(other);
  }

  std::vector<std::string>& log;
  std::function<void(Collider&)> react;
};

class PhysicsTouch : public PhysicsScene {
 protected:
  Listener& Listen(Component& on) { return on.gameObject().AddComponent<Listener>(log_); }
  std::vector<std::string> Heard(int frames = 1) {
    harness.Step(frames);
    return std::exchange(log_, {});
  }
  static Collider& Coin(std::string_view name, Vector3 position) {
    Collider& coin = Place(name, kProp, position).AddComponent<SphereCollider>();
    coin.SetTrigger(true);
    return coin;
  }

 private:
  std::vector<std::string> log_;
};

TEST_F(PhysicsTouch, ARiderGetsOneEnterForEachTouchOverASlabAndUpARamp) {
  Listen(Slab());
  Ramp(1000);
  RigidBody& rider = Rider("rider", {0, 0.5f, 0});
  Listen(rider);
  EXPECT_THAT(Heard(), IsEmpty());

  // Some 2,700 steps of 0.37 cross the slab and end on the ramp, yet one enter for each touch is
  // expected. The height stays 0 up to z = 1000 and then rises by a quarter of the way: z = 1008
  // gives 2.
  for (float z = 0; z < 1012; z += 0.37f) {
    rider.MovePosition({0, std::max(0.0f, (z - 1000) / 4), z});
    harness.Step();
  }
  EXPECT_THAT(Heard(), ElementsAre("slab hits frame", "rider hits slab", "rider hits ramp"));

  rider.transform().SetPosition({0, 0, 1020});
  EXPECT_THAT(Heard(5), ElementsAre("slab hits frame", "rider hits slab"));
  // Nothing moves here, but switching the object off ends its touches, so they are entered anew.
  rider.gameObject().SetActive(false);
  rider.gameObject().SetActive(true);
  EXPECT_THAT(Heard(5), ElementsAre("slab hits frame", "rider hits slab"));
}

// Shapes of every kind over a slab: a touch begins within 0.025 of it and ends only beyond 0.05.
TEST_F(PhysicsTouch, ATouchBeginsNearerThanItEnds) {
  Listen(Slab());
  struct Shape {
    std::string_view name;
    float lowest;  // below its origin
    std::function<void(GameObject&)> make;
  };
  const Quaternion tilt = Quaternion::Euler(20, 30, 45);
  float tiltedLowest = 0;
  // The corners of a unit cube are turned and the deepest one is kept. Starting from 0 is enough,
  // as a cube centred on the origin has a corner below it however it is turned.
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) tiltedLowest = std::max(tiltedLowest, -(tilt * Vector3{x, y, z}).y);
    }
  }
  const std::vector<Shape> shapes = {
      {"cube", 0.5f, [](GameObject& object) { object.AddComponent<BoxCollider>(); }},
      {"tilted cube", tiltedLowest,
       [&tilt](GameObject& object) {
         object.transform().SetRotation(tilt);
         object.AddComponent<BoxCollider>();
       }},
      {"ball", 0.5f, [](GameObject& object) { object.AddComponent<SphereCollider>(); }},
      {"capsule", 1, [](GameObject& object) { object.AddComponent<CapsuleCollider>(); }},
      {"hull", 0.5f,
       [](GameObject& object) {
         object.AddComponent<MeshCollider>(std::make_shared<Mesh>(Mesh::Box()), /*convex=*/true);
       }},
  };
  std::vector<RigidBody*> bodies;
  for (size_t i = 0; i < shapes.size(); ++i) {
    GameObject& object = Place(shapes[i].name, kRider, {static_cast<float>(i) * 4 - 8, 5, 0});
    shapes[i].make(object);
    bodies.push_back(&object.AddComponent<RigidBody>(RigidBody::Kind::Kinematic));
  }
  // Puts the lowest point of each shape at `gap` above y = 0, the slab's top: the capsule, 1 deep,
  // goes to y = 1.02 for a gap of 0.02.
  const auto hover = [&](float gap) {
    for (size_t i = 0; i < shapes.size(); ++i) {
      bodies[i]->MovePosition({static_cast<float>(i) * 4 - 8, shapes[i].lowest + gap, 0});
    }
    return Heard();
  };

  const auto everyShape = ElementsAre("slab hits cube", "slab hits tilted cube", "slab hits ball",
                                      "slab hits capsule", "slab hits hull");
  // 0.02 begins the touches; 0.04 and a return to 0.02 continue them. 0.06 ends them, so 0.04 is
  // now too far to begin one and 0.02 enters again. Sinking 0.3 into the slab is still that same
  // touch.
  EXPECT_THAT(hover(0.02f), everyShape);
  EXPECT_THAT(hover(0.04f), IsEmpty());
  EXPECT_THAT(hover(0.02f), IsEmpty());
  EXPECT_THAT(hover(0.06f), IsEmpty());
  EXPECT_THAT(hover(0.04f), IsEmpty());
  EXPECT_THAT(hover(0.02f), everyShape);
  EXPECT_THAT(hover(-0.3f), IsEmpty());
}

TEST_F(PhysicsTouch, AChildTriggerKeepsItsOverlapsFromItsBody) {
  RigidBody& player = Rider("player", {});
  auto& area = player.gameObject().AddChild("area").AddComponent<BoxCollider>(Vector3{6, 4, 2});
  area.SetTrigger(true);
  Listen(player);
  Listen(area);
  EXPECT_THAT(Heard(), IsEmpty());

  RigidBody& bot = Rider("bot", {2, 0, 0});
  Listen(bot);
  // The bot at x = 2 is inside the area, which reaches to 3, but clear of the player's frame. The
  // player's listener hears nothing of its child trigger's overlap.
  EXPECT_THAT(Heard(), ElementsAre("area enters frame", "bot enters area"));
  bot.MovePosition({0.9f, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("player hits frame", "bot hits frame"));

  Collider& coin = Coin("coin", {-0.9f, 1, 30});
  Listen(coin);
  EXPECT_THAT(Heard(), IsEmpty());
  coin.transform().SetPosition({-0.9f, 1, 0});
  EXPECT_THAT(Heard(),
              ElementsAre("player enters coin", "coin enters frame", "area enters coin", "coin enters area"));
}

TEST_F(PhysicsTouch, TheMatrixAndIgnoredPairsSilenceTouches) {
  Listen(Slab());
  Place("wall", kGround, {5, 0, 0}).AddComponent<BoxCollider>();
  RigidBody& rider = Rider("rider", {});
  RigidBody& proxy = Rider("proxy", {});
  Listen(rider);
  // The listed pairs are the ones that may touch, so the rider's frame and the slab are silent by
  // layer, while the two riders, which stand in one place, are silent by the ignored pair alone.
  Physics::SetCollidingLayers({{"Rider", "Rider"}, {"Ground", "Prop"}, {"Ground", "Ground"}});
  Physics::IgnoreCollision(rider, proxy);
  EXPECT_THAT(Heard(3), IsEmpty());

  Physics::IgnoreCollision(proxy, rider, false);
  EXPECT_THAT(Heard(3), ElementsAre("rider hits frame"));

  // Going back to a pool ends the exemption.
  Physics::IgnoreCollision(rider, proxy);
  proxy.gameObject().SetActive(false);
  proxy.gameObject().ExpireTreeHandles();
  proxy.gameObject().SetActive(true);
  EXPECT_THAT(Heard(3), ElementsAre("rider hits frame"));

  // The collider's layer counts, not its body's.
  rider.gameObject().FindChild("frame")->SetLayer(kProp);
  EXPECT_THAT(Heard(3), ElementsAre("slab hits frame", "rider hits slab"));
  EXPECT_THROW(Physics::SetCollidingLayers({{"Rider", "Water"}}), std::invalid_argument);
}

TEST_F(PhysicsTouch, CallbacksMayFailAndRearrangeTheScene) {
  Physics::SetCollidingLayers({{"Rider", "Prop"}});
  RigidBody& first = Rider("first", {});
  RigidBody& second = Rider("second", {});
  Collider& coin = Coin("coin", {0, 1, 0});
  // The reaction disables the coin, takes the frame out of the body, destroys the body and throws,
  // while touches are still being reported. The coin must still hear of this touch, but `second`
  // must not hear of a coin that is now disabled.
  Listen(first).react = [&](Collider& other) {
    other.SetEnabled(false);
    first.gameObject().FindChild("frame")->transform().SetParent(nullptr, true);
    first.gameObject().Destroy();
    throw std::runtime_error("broken script");
  };
  Listen(second);
  Listen(coin);

  EXPECT_THAT(Heard(3), ElementsAre("first enters coin", "coin enters frame"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("broken script"));
  coin.SetEnabled(true);
  EXPECT_THAT(Heard(3), ElementsAre("second enters coin", "coin enters frame"));
}

TEST_F(PhysicsTouch, AFallingBodyEntersOnceAndPassesThroughTriggers) {
  Slab();
  Coin("coin", {0, 2, 0});
  Listen(Crate({0, 4, 0}));
  // Reaching the slab shows that the coin did not hold the crate up.
  EXPECT_THAT(Heard(180), ElementsAre("crate enters coin", "crate hits slab"));
}

}  // namespace
}  // namespace engine
