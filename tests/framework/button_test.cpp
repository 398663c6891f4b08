/*
 * Drives a Button on a test canvas with a simulated pointer and checks its callbacks, tint, scale,
 * sprites and content offset. The fixture steps the harness once after setting the button up, and
 * each test then presses, moves and releases while frames advance. Callbacks and sprite names go
 * into one trace, so their relative order is checked too. A last test covers the scrolling of
 * ParticlesButton.
 */
#include "framework/entities/button.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "framework/core/events.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/ui.h"

namespace Velora::Entities {
namespace {

constexpr Rgba kPressed{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kOutside = 300;

class ButtonTest : public test::CanvasTest {
 protected:
  ButtonTest() {
    button.SetTargetGraphic(&button);
    button.pressedColor = kPressed;
    // The label sits 8 units lower while the button is pressed, which ContentY reads as -8 against
    // 0 at rest.
    button.contentOffset = {0, -8, 0};
    harness.Step();
  }

  // Lower case marks the button's own callbacks and upper case the bus events, so a trace shows
  // which of the two came first.
  void Listen() {
    button.pointerDown.Add(Noting("down"));
    button.pointerMove.Add(Noting("move"));
    button.pointerUp.Add(Noting("up"));
    button.pointerClick.Add(Noting("click"));
    Events::ButtonDown += Noting("DOWN");
    Events::ButtonUp += Noting("UP");
    Events::ButtonClicked += Noting("CLICKED");
  }

  static std::shared_ptr<engine::Sprite> NamedSprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(100, 100));
    sprite->name = name;
    return sprite;
  }
  void NoteSprite() { Note(image.shownSprite()->name); }
  float ContentY() const { return label.transform().localPosition().y; }

  // Declared before image and label, whose initialisers use it; members are initialised in
  // declaration order.
  Button& button = AddBox(canvas, "button").AddComponent<Button>();
  engine::Image& image = button.gameObject().RequireComponent<engine::Image>();
  engine::GameObject& label = engine::AddRect(button.gameObject(), "label", {});
};

TEST_F(ButtonTest, CallbacksAndBusEventsOfAThreeFramePress) {
  Listen();
  const struct {
    bool interactable, disableStaticHandlers;
    const char* expected;
  } cases[] = {
      {true, false, "down DOWN move move move up UP click CLICKED"},
      {true, true, "down move move move up click"},
      {false, false, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.expected);
    button.SetInteractions(row.interactable);
    button.disableStaticHandlers = row.disableStaticHandlers;
    Press(0);
    harness.Step(2);
    // The hold is tracked even when the button is not interactable; just the tint and the
    // callbacks depend on that.
    EXPECT_TRUE(button.active);
    EXPECT_EQ(image.tint(), row.interactable ? kPressed : Rgba::White());
    Release();
    EXPECT_FALSE(button.active);
    EXPECT_EQ(image.tint(), Rgba::White());
    EXPECT_EQ(TakeTrace(), row.expected);
  }
}

TEST_F(ButtonTest, HoldingAllocatesNothing) {
  // Whatever the press itself allocates happens before the counting starts, so the count covers
  // five frames of steady holding.
  Press(0);
  harness.Step(2);
  EXPECT_EQ(test::CountAllocations([&] { harness.Step(5); }), 0);
}

TEST_F(ButtonTest, FeedbackPlaysWhileTimeIsStoppedAndEachScaleReplacesTheLast) {
  engine::Time::SetTimeScale(0);
  button.fadeDuration = 0.1f;
  button.buttonScale.onPointerDown = {0.5f, 1};
  // The pointer is already up while the one second scale runs, yet it still reaches 0.5.
  harness.Tap(At(0));
  harness.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(button.GetScaleX(), 0.5f) << "a release without feedback stops nothing";

  button.buttonScale.onPointerUp = {1.2f, 0.1f};
  Press(0);
  // The down scale is under way when the release starts its own. At 1.3 seconds after the press it
  // would have finished at 0.5, so ending at 1.2 shows that it was replaced and not left running
  // alongside.
  harness.StepSeconds(0.2f);
  EXPECT_EQ(image.tint(), kPressed);
  Release();
  harness.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(button.GetScaleX(), 1.2f);
}

TEST_F(ButtonTest, LosingFocusDropsThePressedLookButNotTheHold) {
  button.buttonScale.onPointerDown = {0.5f, 1};
  Press(0);
  harness.StepSeconds(0.5f);
  engine::Loop::SetFocus(false);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(button.GetScaleX(), 1);
  EXPECT_EQ(image.tint(), Rgba::White());
  // isPressed goes with the look, active with the pointer still being held, so the two differ
  // here.
  EXPECT_FALSE(button.isPressed);
  EXPECT_TRUE(button.active);
}

TEST_F(ButtonTest, SpritesFollowThePointerAndFallBackToTheMainOne) {
  button.SetSprite(NamedSprite("main"));
  button.buttonSprites.onPointerDown = NamedSprite("down");
  button.buttonSprites.onPointerEnter = NamedSprite("enter");
  button.buttonSprites.onDisabled = NamedSprite("disabled");

  Press(0);
  NoteSprite();
  MoveTo(kOutside);
  NoteSprite();
  // Coming back with the pointer still held shows the enter sprite, not the down one.
  MoveTo(0);
  NoteSprite();
  Release();
  NoteSprite();
  button.DisableInteractions();
  NoteSprite();
  button.EnableInteractions();
  NoteSprite();
  EXPECT_EQ(TakeTrace(), "down main enter main disabled main");
}

TEST_F(ButtonTest, ContentComesBackHoweverThePressEnds) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"released", [&] { Release(); }},
      {"left", [&] { MoveTo(kOutside); }},
      {"locked, then released",
       [&] {
         button.DisableInteractions();
         Release();
       }},
      {"locked and hidden, then shown",
       [&] {
         // The release arrives while the object is inactive, so the offset has to be gone by the
         // time it is shown again.
         button.DisableInteractions();
         button.Deactivate();
         Release();
         button.Activate();
       }},
  };
  for (const auto& [name, end] : cases) {
    SCOPED_TRACE(name);
    // Undoes the lock that an earlier case may have left.
    button.EnableInteractions();
    Press(0);
    EXPECT_EQ(ContentY(), -8);
    end();
    EXPECT_EQ(ContentY(), 0);
    // Ends the hold in the case that merely left the button; for the others it is a second
    // release, which must not shift the content again.
    Release();
    EXPECT_EQ(ContentY(), 0);
  }
}

TEST_F(ButtonTest, ParticlesScrollInScaledTime) {
  auto& particles = AddBox(canvas, "particles").AddComponent<ParticlesButton>();
  harness.Step();  // without an image
  particles.image = &label.AddComponent<engine::RawImage>();
  particles.speed = 3;
  particles.particleAngle = 30;
  engine::Time::SetTimeScale(0.5f);
  harness.StepSeconds(1);
  // Speed 3 over one second at half time scale moves the texture by 3 * 0.5 = 1.5.
  EXPECT_NEAR(particles.image->uvRect.y, 1.5f, 1e-3f);
  EXPECT_THAT(label.transform().localEulerAngles(), test::Near({0, 0, 30}));
}

}  // namespace
}  // namespace Velora::Entities
