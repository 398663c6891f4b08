/*
 * Drives a single pointer along the x axis of a canvas and compares the events that objects
 * receive, in order, with an expected line of text. Probes and the callbacks of scroll views and
 * scrollbars write to one trace in the fixture, and taking the trace empties it, so each stroke is
 * judged by itself. The tests cover hit testing, bubbling from child to parent, the choice between
 * click and drag, and how scroll positions follow from pointer travel.
 */
#include "engine/core/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/ui.h"

namespace engine {
namespace {

struct Probe : Component, PointerHandler {
  // Must be set before the first event arrives, since calling an empty std::function throws.
  std::function<void(const std::string&)> heard;

  void HandlePointerEnter(const PointerEvent&) override { heard("enter"); }
  void HandlePointerDown(const PointerEvent&) override { heard("down"); }
  void HandlePointerUp(const PointerEvent&) override { heard("up"); }
  void HandlePointerClick(const PointerEvent&) override { heard("click"); }
  void HandlePointerExit(const PointerEvent&) override { heard("exit"); }
};

class UIPointer : public test::CanvasTest {
 protected:
  Probe& Listen(GameObject& object) {
    Probe& probe = object.AddComponent<Probe>();
    // The fixture and the object are held by reference, and the name is looked up when the event
    // comes.
    probe.heard = [this, &object](const std::string& event) { Note(object.name() + '.' + event); };
    return probe;
  }

  // Presses at the first x, moves through the others and releases.
  std::string Stroke(const std::vector<float>& path) {
    // The path must not be empty. The loop visits the first x again, a move of no distance, so a
    // path of one point is a plain tap.
    Press(path.front());
    for (float x : path) MoveTo(x);
    Release();
    return TakeTrace();
  }

  // A view 400 wide over content 1400 wide.
  ScrollView& AddScrollView() {
    ScrollView& view = AddBox(canvas, "view", {.size = {400, 100}}).AddComponent<ScrollView>();
    // Anchor and pivot are both on the left, so an anchored x of 0 shows the start. The travel is
    // 1400 - 400 = 1000, which puts the end at -1000.
    view.content = &PlaceRect(view.gameObject().AddChild("content"),
                              {.size = {1400, 100}, .anchor = anchor::kLeft, .pivot = anchor::kLeft});
    view.onBeginDrag.Add(Noting("begin"));
    view.onEndDrag.Add(Noting("end"));
    return view;
  }
};

TEST_F(UIPointer, EventsOfOneTouchComeInOrder) {
  GameObject& a = AddBox(canvas, "a");
  // The label covers x 20 to 120 and sticks out of its parent, which ends at 50. A press at 100
  // therefore hits only the label and has to bubble up to a.
  AddBox(a, "label", {.position = {70, 0}});
  Listen(a);
  Listen(AddBox(canvas, "b", {.position = {300, 0}}));

  // The release goes to the object that was pressed, wherever the pointer is by then. A click also
  // needs the pointer to be over that object again, and a press that began on nothing gives the
  // objects it later crosses just enter and exit.
  const std::pair<std::vector<float>, const char*> cases[] = {
      {{0}, "a.enter a.down a.up a.click a.exit"},
      {{100, 0}, "a.enter a.down a.up a.click a.exit"},
      {{0, 300}, "a.enter a.down a.exit b.enter a.up b.exit"},
      {{0, -300, 0}, "a.enter a.down a.exit a.enter a.up a.click a.exit"},
      {{-300, 0}, "a.enter a.exit"},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(Stroke(path), expected) << testing::PrintToString(path);

  MoveTo(300);
  EXPECT_EQ(TakeTrace(), "") << "a lifted pointer hovers over nothing";

  // A second press without a release in between ends the first touch: a gets its up and exit but
  // no click, and b starts afresh.
  harness.PointerDown(At(0));
  harness.PointerDown(At(300));
  Release();
  EXPECT_EQ(TakeTrace(), "a.enter a.down a.up a.exit b.enter b.down b.up b.click b.exit") << "an up was lost";
}

TEST_F(UIPointer, FullScreenGraphicOnTopBlocksUnlessItIsNoTarget) {
  Listen(AddBox(canvas, "a"));
  const struct {
    const char* name;
    void (*change)(GameObject&);
    bool blocks;
  } cases[] = {
      {"plain", [](GameObject&) {}, true},
      {"transparent", [](GameObject& o) { o.AddComponent<CanvasGroup>().alpha = 0; }, true},
      {"behind", [](GameObject& o) { o.transform().SetSiblingIndex(0); }, false},
      {"inactive", [](GameObject& o) { o.SetActive(false); }, false},
      {"no target", [](GameObject& o) { o.GetComponentInChildren<Image>()->raycastTarget = false; }, false},
      {"open group", [](GameObject& o) { o.AddComponent<CanvasGroup>().blocksRaycasts = false; }, false},
      {"scaled to nothing", [](GameObject& o) { o.transform().SetLocalScale({}); }, false},
  };
  // The cover comes after the button and so lies on top. It has no probe, so a blocked stroke
  // leaves the trace empty.
  for (const auto& row : cases) {
    GameObject& cover = AddStretched(canvas, "cover");
    // The image sits on a child, so changes made to the cover itself have to reach the graphics
    // below it.
    AddStretched(cover, "image").AddComponent<Image>();
    row.change(cover);
    EXPECT_EQ(Stroke({0}).empty(), row.blocks) << row.name;
    // Takes the cover out of the way, as one left active would block the rows that follow.
    cover.SetActive(false);
  }
}

TEST_F(UIPointer, SurvivesTargetsThatThrowMoveOrVanish) {
  GameObject& a = AddBox(canvas, "a");
  // This probe comes before the listening one on the same object. Its exception must be reported
  // without keeping the event from the second probe, whose a.down is expected below.
  a.AddComponent<Probe>().heard = [](const std::string& event) {
    if (event == "down") throw std::runtime_error("broken");
  };
  Listen(a);
  Press(0);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre("broken"));

  harness.Step(2);
  // The steps before this let the touch settle. The move stays inside the box and raises no event,
  // so nothing but the pointer handling is counted.
  EXPECT_EQ(test::CountAllocations([&] { MoveTo(1); }), 0);
  // The object leaves a pointer that is at rest, so the exit has to come from a step and not from
  // a move.
  a.transform().SetLocalPosition({300, 0, 0});
  harness.Step();
  a.Destroy();
  harness.Step();
  // The pressed object is gone by now, so the release reaches nobody and no up is expected.
  Release();
  EXPECT_EQ(TakeTrace(), "a.enter a.down a.exit");
}

TEST_F(UIPointer, DragInAScrollViewCancelsTheClickAndMovesTheContent) {
  ScrollView& view = AddScrollView();
  Listen(AddBox(view.content->gameObject(), "cell", {.size = {1400, 100}}));

  // Nine units are still a tap, and the content stays where it is. Ten units, in the next stroke,
  // begin a drag.
  EXPECT_EQ(Stroke({0, -9}), "cell.enter cell.down cell.up cell.click cell.exit");
  EXPECT_EQ(view.normalizedPosition(), 0);

  // Beginning the drag ends the press with an up and no click. The end of the drag is reported on
  // release, before the exit.
  EXPECT_EQ(Stroke({0, -10, -110}), "cell.enter cell.down begin cell.up end cell.exit");
  harness.Step(10);
  // Travel counts from the point where the drag began: -110 - (-10) = -100 out of 1000. The ten
  // steps in between show that the content does not coast on.
  EXPECT_FLOAT_EQ(view.normalizedPosition(), 0.1f);

  // The drag begins at -90 and goes 280 to the right, but the content is only 100 away from its
  // start and has to stop there.
  Stroke({-100, -90, 190});
  EXPECT_EQ(view.content->anchoredPosition().x, 0) << "no overshoot";
}

TEST_F(UIPointer, ADragAcrossButtonsInAScrollViewClicksNothingAndATapClicksOnce) {
  ScrollView& view = AddScrollView();
  for (int i = 0; i < 7; ++i) {
    Listen(AddBox(view.content->gameObject(), std::to_string(i),
                  {.position = {200.0f * static_cast<float>(i) + 100, 0},
                   .size = {180, 100},
                   .anchor = anchor::kLeft}));
  }
  // The view's left edge is at x = -200, so cell i's centre starts at 200 i - 100.
  const std::pair<std::vector<float>, const char*> cases[] = {
      {{-100}, "0.enter 0.down 0.up 0.click 0.exit"},
      {{100, 105}, "1.enter 1.down 1.up 1.click 1.exit"},
      {{100, 60, -150}, "1.enter 1.down begin 1.up 1.exit 0.enter end 0.exit"},
      {{-150, 150, -150}, "0.enter 0.down 0.exit 1.enter begin 0.up 1.exit 0.enter end 0.exit"},
      {{100, 150, 100}, "1.enter 1.down begin 1.up end 1.exit"},
  };
  for (const auto& [path, expected] : cases) {
    // Earlier rows may have scrolled the content, and the coordinates above hold only at the
    // start.
    view.SetNormalizedPosition(0);
    EXPECT_EQ(Stroke(path), expected) << testing::PrintToString(path);
  }
}

TEST_F(UIPointer, ABlockerCatchesThePointerEverywhereAndDrawsNothing) {
  Listen(AddBox(canvas, "button"));
  // One unit in the far corner, so a hit at the centre cannot come from the size of the rect.
  GameObject& lock = AddRect(canvas, "lock", {.size = {1, 1}, .anchor = anchor::kBottomLeft});
  lock.AddComponent<RaycastBlocker>();
  Listen(lock);
  Listen(AddBox(canvas, "splash", {.position = {300, 0}}));

  EXPECT_EQ(Stroke({0}), "lock.enter lock.down lock.up lock.click lock.exit");
  EXPECT_EQ(Stroke({300}), "splash.enter splash.down splash.up splash.click splash.exit") << "drawn after it";
  std::vector<VisibleGraphic> visible;
  Canvas::CollectVisible(visible);
  // The button and the splash. The blocker takes part in hit testing but not in the draw list.
  EXPECT_EQ(visible.size(), 2);

  lock.AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(Stroke({0}), "button.enter button.down button.up button.click button.exit");
  // Closed again first, so that the next stroke gets through because of the inactive object alone.
  lock.GetComponent<CanvasGroup>()->blocksRaycasts = true;
  lock.SetActive(false);
  EXPECT_EQ(Stroke({0}), "button.enter button.down button.up button.click button.exit");
}

TEST_F(UIPointer, ScrollPositionFromCodeIsClampedAndSilent) {
  ScrollView& view = AddScrollView();
  // Positions are clamped to 0 to 1 before they are scaled by the travel of 1000. NAN comes right
  // after -1000, so its 0 has to be a new result and not what the row before left behind.
  const std::pair<float, float> cases[] = {{0.25f, -250}, {2, -1000}, {NAN, 0}, {-1, 0}};
  for (const auto& [position, x] : cases) {
    view.SetNormalizedPosition(position);
    EXPECT_EQ(view.content->anchoredPosition().x, x) << position;
  }
  // The content is now exactly as wide as the view, so there is no travel to divide by, and the
  // position must read 0.
  view.content->SetSizeDelta({400, 100});
  view.SetNormalizedPosition(1);
  EXPECT_EQ(view.normalizedPosition(), 0);
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(UIPointer, ScrollbarFollowsThePointerAndReportsChanges) {
  Scrollbar& bar = AddBox(canvas, "bar", {.size = {400, 100}}).AddComponent<Scrollbar>();
  bar.handle = AddBox(bar.gameObject(), "dot").GetComponent<RectTransform>();
  bar.onPointerDown.Add(Noting("down"));
  bar.onPointerUp.Add(Noting("up"));
  // Rounded to whole percents, so that the trace does not depend on how a float is printed.
  bar.onValueChanged.Add([this](float value) { Note(std::to_string(RoundToInt(value * 100))); });

  bar.SetValueWithoutNotify(0.75f);
  // The bar runs from -200 to 200, so 0.75 lies at -200 + 300.
  EXPECT_EQ(bar.handle->transform().localPosition().x, 100);
  // No report of 75 comes first, as the silent setter raised nothing. The points at 300 and 400
  // both clamp to 1, which is reported once because the value did not change again.
  EXPECT_EQ(Stroke({-100, 0, 300, 400}), "down 25 50 100 up");

  canvas.AddComponent<CanvasGroup>().interactable = false;
  EXPECT_EQ(Stroke({-100, 0}), "");
}

}  // namespace
}  // namespace engine
