/*
 * Checks the managers that clone, adopt and look up scene objects and assets. PrefabsManager keeps
 * a list of instances, and InstanceNames turns it into names so that tests can compare content and
 * order. The scene tests build a small scene, raise the startup events by hand and watch that list
 * grow. The last tests look up materials and sprites by name and reset a shader global.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/canvas_manager.h"
#include "framework/managers/effects_manager.h"
#include "framework/managers/lightening_manager.h"
#include "framework/managers/materials_manager.h"
#include "framework/managers/prefabs_manager.h"
#include "framework/managers/scenes_manager.h"
#include "framework/managers/sprites_manager.h"
#include "framework/presentations/presentation.h"
#include "tests/framework/entity_fixture.h"

namespace {

using namespace Velora;
using namespace Velora::Managers;
using engine::GameObject;
using Entities::Node;
using testing::ElementsAre;
using testing::IsEmpty;

// Records whether it is subscribed at the moment. Widget adds nothing to it and serves to show how
// a request for a class treats its subclasses.
struct Listener : Node {
  void Subscribe() override { subscribed = true; }
  void Unsubscribe() override { subscribed = false; }
  bool subscribed = false;
};
struct Widget : Listener {};

std::vector<std::string> InstanceNames() {
  std::vector<std::string> names;
  for (const auto& instance : PrefabsManager::instances()) names.push_back(instance->GetName());
  return names;
}

using PrefabsTest = test::EntityTest;

TEST_F(PrefabsTest, ClonesAreNamedCreatedAndSubscribedAndMadeOnlyAsTheyAreWalked) {
  AddTemplate<Widget>("Prefabs/UI/Popup");
  AddTemplate<Listener>("Prefabs/UI/Deep/Bar");
  AddTemplate<Listener>("Prefabs/Other");
  // Makes no clone yet. Each turn of the loop below makes one, so the list grows along with the
  // walked count.
  auto clones = PrefabsManager::InstantiateAll<Listener>("UI");
  EXPECT_THAT(InstanceNames(), IsEmpty());
  size_t walked = 0;
  for (Listener* clone : clones) {
    EXPECT_TRUE(clone->isCreated && clone->subscribed);
    EXPECT_EQ(InstanceNames().size(), ++walked);
  }
  // Without a path the class alone decides. The clone is "Other", whose path sorts before
  // "Prefabs/UI/Deep/Bar".
  PrefabsManager::Instantiate<Listener>();
  PrefabsManager::Instantiate<Widget>("UI/Popup");
  // This template exists but holds a Listener and no Widget, while the next call asks for a class
  // that no template has, so the two errors differ. Neither call leaves an entry in the list.
  EXPECT_THROW(PrefabsManager::Instantiate<Widget>("Other"), engine::NullReferenceError);
  EXPECT_THROW(PrefabsManager::Instantiate<Entities::Canvas>(), std::out_of_range);
  EXPECT_THAT(InstanceNames(), ElementsAre("Bar", "Popup", "Other", "Popup"));
}

TEST_F(PrefabsTest, ClearDestroysAClassWithItsSubclassesAndForgetsWhatWentWithThem) {
  AddTemplate<Widget>("Prefabs/Widget");
  AddTemplate<Node>("Prefabs/Plain");
  const engine::Handle<Widget> widget(&PrefabsManager::Instantiate<Widget>());
  const engine::Handle<Node> kept(&PrefabsManager::Instantiate<Node>("Plain"));
  // This plain node is no Listener, but it hangs below the widget and so dies with it. It must
  // leave the list as well.
  PrefabsManager::Instantiate<Node>("Plain").SetParent(widget.get(), false);

  PrefabsManager::ClearPrefabs<Listener>();
  // The handle still works here: clearing unsubscribes and disposes at once, while the object
  // itself goes with the next step.
  EXPECT_FALSE(widget->subscribed || widget->isCreated);
  harness.Step();
  EXPECT_FALSE(widget);
  EXPECT_TRUE(kept->isCreated);
  PrefabsManager::ClearPrefabs<Node>();
  EXPECT_THAT(InstanceNames(), IsEmpty());
}

TEST_F(PrefabsTest, BakedAdoptsSceneObjectsWithoutCreatingThem) {
  auto& hidden = Add<Widget>();
  hidden.Deactivate();
  // An inactive object is found as well and is subscribed and listed, yet not created. A tag
  // without a match gives a null pointer and adds no entry.
  EXPECT_EQ(PrefabsManager::Baked::Instantiate<Listener>(), &hidden);
  EXPECT_TRUE(hidden.subscribed);
  EXPECT_FALSE(hidden.isCreated);
  EXPECT_EQ(PrefabsManager::Baked::Instantiate<Listener>("No.Such.Tag"), nullptr);
  EXPECT_EQ(InstanceNames().size(), 1u);
}

// Hooks the managers to the startup events and puts one template into each folder that matters.
// The names copied at ScenePrepared let a test tell what was there by then from what
// ApplicationLoaded adds.
class ScenesTest : public test::EntityTest {
 protected:
  ScenesTest() {
    AddTemplate<Node>("Prefabs/Misc/misc");
    AddTemplate<Node>("Prefabs/Auto/auto");
    AddTemplate<Entities::Lightening>("Prefabs/light");
    ScenesManager::Initialize();
    LighteningManager::EnsureInit();
    Events::ScenePrepared += [this] { listedWhenPrepared = InstanceNames(); };
  }

  // The tag sits on the outer object and the engine camera on its child "lens", so a test has to
  // go through parent() to learn which camera it holds.
  static void AddCamera(GameObject& root, const char* tag) {
    GameObject& camera = root.AddChild(tag);
    camera.SetTag(tag);
    camera.AddComponent<Entities::Camera>();
    camera.AddChild("lens").AddComponent<engine::Camera>();
  }

  static void BuildScene(GameObject& root) {
    GameObject& canvas = root.AddChild("canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<Entities::Canvas>();
    GameObject& view = canvas.AddChild("view");
    view.AddComponent<Presentations::Presentation>();
    // Left inactive on purpose: the view must be adopted although it is not showing.
    view.SetActive(false);
    AddCamera(root, "Camera.UI");
    AddCamera(root, "Camera.Main");
  }

  std::vector<std::string> listedWhenPrepared;
};

// DirectorStarted adopts the main camera, the canvas and the view, then clones the template from
// Misc. The Auto template and the light follow with ApplicationLoaded. The canvas must end up
// pointing at the main camera.
TEST_F(ScenesTest, DefaultInitAdoptsTheSceneAndClonesTheStandingTemplates) {
  engine::Scene::Load(0, &BuildScene);
  Events::DirectorStarted.Call();
  EXPECT_THAT(listedWhenPrepared, ElementsAre("Camera.Main", "canvas", "view", "misc"));
  engine::Camera* main = CameraManager::camera()->GetCamera();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(CanvasManager::canvas()->gameObject().GetComponent<engine::Canvas>()->worldCamera, main);

  Events::ApplicationLoaded.Call();
  EXPECT_THAT(InstanceNames(), ElementsAre("Camera.Main", "canvas", "view", "misc", "auto", "light"));

  ScenesManager::CreateCameraStack();
  EXPECT_EQ(main->overlayStack.at(0)->gameObject().parent()->tag(), "Camera.UI");
}

// With scene index 1 nothing is prepared or adopted, and neither "misc" nor "light" is cloned.
TEST_F(ScenesTest, ALaterSceneOnlyGetsTheAutoTemplates) {
  engine::Scene::Load(1, &BuildScene);
  Events::DirectorStarted.Call();
  Events::ApplicationLoaded.Call();
  EXPECT_THAT(listedWhenPrepared, IsEmpty());
  EXPECT_THAT(InstanceNames(), ElementsAre("auto"));
}

TEST_F(ScenesTest, ASceneWithoutACameraFailsToPrepare) {
  engine::Scene::Load(0, &BuildScene);
  // Takes away the tag by which the main camera is found. The error must travel out through the
  // event call to whoever raised it.
  engine::Scene::FindWithTag("Camera.Main")->SetTag("Untagged");
  EXPECT_THAT([] { Events::DirectorStarted.Call(); }, test::ThrowsText("main camera is missing"));
}

TEST(AssetManagers, FindByNameAndRefuseUnknownAndDuplicateNames) {
  // Both paths end in "tar". Lookup goes by that last part alone, so the folders do not keep the
  // two apart and the manager refuses to start.
  for (const char* path : {"Materials/Road/tar", "Materials/Roof/tar"}) {
    engine::Resources::Register(path, [] { return std::make_shared<engine::Material>(); });
  }
  EXPECT_THAT(MaterialsManager::EnsureInit,
              test::ThrowsText("Material with name <b>tar</b> already added to the dictionary"));

  engine::Resources::Register("Sprites/UI/coin", [] { return std::make_shared<engine::Sprite>(); });
  EXPECT_EQ(SpritesManager::GetSpritesByName("coin"),
            engine::Resources::Load<engine::Sprite>("Sprites/UI/coin"));
  EXPECT_THAT([] { SpritesManager::GetSpritesByName("gem"); },
              test::ThrowsText("Sprite with name <b>gem</b> did not found"));
}

TEST(EffectsManager, TheWorldBendEndsWithTheApplication) {
  Shaders::EffectsManager::Initialize();
  Shaders::EffectsManager::SetWorldBend({1, 2, 3});
  EXPECT_EQ(engine::ShaderGlobals::GetVector("_WorldBend"), (engine::Vector4{1, 2, 3, 0}));
  // Shader globals belong to no scene object, so the bend would stay in force unless it is set
  // back to zero here.
  Events::ApplicationFinished.Call();
  EXPECT_EQ(engine::ShaderGlobals::GetVector("_WorldBend"), engine::Vector4{});
}

}  // namespace
