/*
 * Moves views through their show and hide steps in simulated time and compares the words they
 * leave in a trace with an expected string. View notes a word when it is created or disposed, and
 * the callbacks made by Noting add theirs, so one string shows the order of both. TakeTrace also
 * empties the trace, so a later check sees just what happened since the one before. The last tests
 * place screens, popups and a panel and let the UI state machine decide which of them exist.
 */
#include "framework/presentations/presentation.h"

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/entities/button.h"
#include "framework/managers/prefabs_manager.h"
#include "framework/presentations/panel.h"
#include "framework/presentations/popup.h"
#include "framework/presentations/screen.h"
#include "tests/support/state_machines.h"
#include "tests/support/ui.h"

namespace Velora {
namespace {

// Tests look at 0.05 s before this time is up and then step 0.1 s, so they check at 0.45 s and
// 0.55 s, on both sides of the end.
constexpr float kStep = 0.5f;

// note must be set before the view is created or disposed, since calling an empty std::function
// throws. The two flags feed the questions the base class asks: available decides whether Show may
// act, and permanent turns off both hiding on start and hiding on reset.
struct View : Presentations::Presentation {
  std::function<void(const std::string&)> note;
  bool available = true;
  bool permanent = false;

  void OnCreate() override { note("create"); }
  void OnDispose() override { note("dispose"); }
  bool IsShowAvailable() const override { return available; }
  bool IsDisposeOnStartNeeded() const override { return !permanent; }
  bool IsHideOnResetNeeded() const override { return !permanent; }
};

struct Poolable : Entities::Node, Entities::IPoolable {};
struct Menu : Screens::Screen {};
struct Store : Screens::Screen {};
struct Options : Popups::Popup {};
struct Rate : Popups::Popup {};
struct Bar : Panels::Panel {};

class PresentationTest : public test::CanvasTest {
 protected:
  PresentationTest() {
    Module views;
    // Bar is not in this list. The panel tests describe where it belongs through ListPanel
    // instead.
    views.uiTypes = UITypes<Menu, Store, Options, Rate>();
    Modules::Load({SpineModule(), FrameworkModule(), views});
    test::CreateStateMachines();
  }

  template <class T>
  T& Place() {
    T& view = engine::AddStretched(canvas, "view").AddComponent<T>();
    // Subscribing at once means the view already listens when a test raises an event or moves the
    // UI machine.
    view.Subscribe();
    return view;
  }

  View& PlaceView(float stepSeconds, bool permanent = false) {
    View& view = Place<View>();
    view.note = [this](const std::string& word) { Note(word); };
    view.showingAnimationTime = view.hidingAnimationTime = stepSeconds;
    view.permanent = permanent;
    // Lets the view run its start, after which a view that is not permanent is inactive. The note
    // function, the times and the permanent flag are therefore set before this step.
    harness.Step();
    return view;
  }

  static Entities::Button& AddButton(View& view) {
    return AddBox(view.gameObject(), "button").AddComponent<Entities::Button>();
  }

  // The rule for a panel is in the resource name: panel, screen and popup, joined by dashes.
  // "Bar-Menu-null" lists Bar for the Menu screen with no popup open.
  static void ListPanel(const std::string& name) {
    engine::Resources::RegisterText("Prefabs/UI/Panels/data/" + name, "");
  }
};

TEST_F(PresentationTest, StepsTakeTheirTimeUnscaledWithTheButtonsLocked) {
  View& view = PlaceView(kStep);
  EXPECT_FALSE(view.gameObject().activeSelf());
  Entities::Button& button = AddButton(view);
  Entities::Button& hidden = AddButton(view);
  // A button that was disabled and is inactive before the show must come out interactable as well,
  // so unlocking reaches inactive children and does not bring back their earlier state.
  hidden.DisableInteractions();
  hidden.Deactivate();
  Poolable& cell = view.gameObject().AddChild("cell").AddComponent<Poolable>();
  // With scaled time standing still, the steps below can end only if they count unscaled time.
  engine::Time::SetTimeScale(0);

  view.Show(Noting("shown"));
  harness.StepSeconds(kStep - 0.05f);
  EXPECT_EQ(TakeTrace(), "create");
  EXPECT_FALSE(button.interactable);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(TakeTrace(), "shown");
  EXPECT_TRUE(button.interactable && hidden.interactable);

  view.Hide(Noting("hidden"));
  harness.StepSeconds(kStep - 0.05f);
  // While hiding, the view stays active with its content locked. The dispose comes at the end of
  // the step, just before the callback, and the buttons are unlocked again although the view is
  // now hidden.
  EXPECT_TRUE(view.IsContentLocked() && view.gameObject().activeSelf());
  EXPECT_FALSE(button.interactable);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(TakeTrace(), "dispose hidden");
  EXPECT_TRUE(button.interactable);
  EXPECT_TRUE(cell.isCreated) << "pooled children stay";
}

// A step that is cut short loses its callback: in "s.h" the hide at position 2 stops the show, so
// 0 is never noted. A second hide does not replace the first, so "ihh" notes 1 and not 2. In
// "t......t" six fifths of a step pass, 0.6 s against 0.5 s, so the first toggle has finished and
// the second one hides.
TEST_F(PresentationTest, WhichCallbacksRunWhenStepsOverlap) {
  // s show, h hide, t toggle, i instant show, r reset, . a fifth of a step; a callback notes its position.
  const std::pair<std::string, const char*> cases[] = {
      {"h", ""},
      {"s.s", "create 2 0"},
      {"s.h", "create dispose 2"},
      {"ih.s", "create dispose create 3"},
      {"ih.h", "create dispose 1"},
      {"ihh", "create dispose 1"},
      {"s.r", "create dispose"},
      {"ih.r", "create dispose"},
      {"t......t", "create 0 dispose 7"},
  };
  View& view = PlaceView(kStep);
  for (const auto& [script, expected] : cases) {
    for (size_t i = 0; i < script.size(); ++i) {
      // Dots take a position too, which is why the second show in "s.s" notes 2 and not 1.
      const auto callback = Noting(std::to_string(i));
      switch (script[i]) {
        case 's': view.Show(callback); break;
        case 'h': view.Hide(callback); break;
        case 't': view.Toggle(callback); break;
        case 'i': view.InstantShow(); break;
        case 'r': Events::PreReset.Call(); break;
        default: harness.StepSeconds(kStep / 5);
      }
    }
    // Twice the step time lets whatever is still running finish before the trace is compared.
    harness.StepSeconds(2 * kStep);
    EXPECT_EQ(TakeTrace(), expected) << script;
    EXPECT_FALSE(view.IsContentLocked()) << script;
    // Brings the view back to hidden for the next script. The words this may add are thrown away.
    view.InstantHide();
    TakeTrace();
  }
}

// No harness step stands between the calls and the checks, so with a time of 0 the creation, the
// unlock and the callback must all happen inside Show, and the dispose inside Hide.
TEST_F(PresentationTest, StepsWithoutTimeEndBeforeTheCallReturns) {
  View& view = PlaceView(0);
  Entities::Button& button = AddButton(view);
  view.Show(Noting("shown"));
  EXPECT_TRUE(button.interactable);
  view.Hide(Noting("hidden"));
  EXPECT_EQ(TakeTrace(), "create shown dispose hidden");
}

TEST_F(PresentationTest, ViewsCanOptOutOfTheDefaults) {
  View& permanent = PlaceView(kStep, true);
  Events::PreReset.Call();
  EXPECT_TRUE(permanent.isCreated && permanent.gameObject().activeSelf());

  View& view = PlaceView(kStep);
  view.available = false;
  // An unavailable view refuses the whole request: it is not created and the callback is not run
  // either.
  view.Show(Noting("shown"));
  EXPECT_EQ(TakeTrace(), "");

  view.available = true;
  // With this off, the button must stay usable right after Show, while the half-second step is
  // still running.
  view.shouldLockContentOnStartShowing = false;
  Entities::Button& button = AddButton(view);
  view.Show();
  EXPECT_TRUE(button.interactable);
}

TEST_F(PresentationTest, ScreensPopupsAndPanelsFollowTheUIMachine) {
  // The second name has one part more than needed and must still match. "Barrel" begins with "Bar"
  // but names another panel, so Bar must stay away on the Store screen.
  for (const char* name : {"Bar-Menu-null", "Bar-Menu-Options-old", "Barrel-Store-null"}) ListPanel(name);
  Bar& bar = Place<Bar>();
  const std::pair<const char*, Entities::Node*> views[] = {
      {"menu", &Place<Menu>()}, {"store", &Place<Store>()}, {"options", &Place<Options>()}, {"bar", &bar}};
  // Names come out in the order of the views array, not in the order the views appeared. This is
  // why "bar" stands last even when it was there before "options".
  const auto shown = [&] {
    for (const auto& [name, view] : views) {
      if (view->isCreated) Note(name);
    }
    return TakeTrace();
  };
  harness.Step();
  BaseUIStateMachine& machine = BaseUIStateMachine::GetInstance();
  EXPECT_FALSE(bar.IsShowAvailableWithStates());

  machine.Init(typeid(Store));
  machine.ChangeScreen<Menu>();
  EXPECT_EQ(shown(), "menu bar");
  machine.ShowPopup<Options>();
  EXPECT_EQ(shown(), "menu options bar");
  // Rate has no view in this test, so it adds no name. Bar goes because no listed name pairs Menu
  // with Rate, while Options stays created beneath the new popup.
  machine.ShowPopup<Rate>();
  EXPECT_EQ(shown(), "menu options");
  // Bar is not created at this point and the answer is still true, so this call does not simply
  // tell whether the panel is on display.
  EXPECT_TRUE(bar.IsShowAvailableWithStates());
  machine.CloseCurrentPopup();
  EXPECT_EQ(shown(), "menu options bar");
  // Changing the screen also takes away the popup that was still open.
  machine.ChangeScreen<Store>();
  EXPECT_EQ(shown(), "store");
}

TEST_F(PresentationTest, ADestroyedViewLeavesNoHandlerBehind) {
  const BaseUIStateMachine& machine = BaseUIStateMachine::GetInstance();
  const auto handlers = [&] {
    return Events::PreReset.event().size() + machine.stateChanging.size() + machine.stateUpdated.size();
  };
  // Counted before Bar is placed, so the handlers it adds while subscribing must all be gone again
  // for the two sums to match.
  const size_t before = handlers();
  Managers::PrefabsManager::DestroyElement(Place<Bar>());
  EXPECT_EQ(handlers(), before);
}

// The name has a screen part but no third part for the popup. Placing the panel must report
// exactly one error, and that error must quote the name.
TEST_F(PresentationTest, PanelListWithoutAPopupPartIsReported) {
  ListPanel("Bar-Menu");
  Place<Bar>();
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bar-Menu")));
}

}  // namespace
}  // namespace Velora
