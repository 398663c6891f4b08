/*
 * Checks the boot sequence of Director frame by frame, then its relaying of focus, quit and update
 * events. Test managers, watched events and the progress callback all write to one timeline, each
 * entry prefixed with its frame number, so both order and timing are compared. A test loads its
 * types first, subscribes to the events it wants to follow and then boots for a number of frames.
 * The failure cases check that an error is reported once and that the application does not count
 * as loaded.
 */
#include "framework/core/director.h"

#include "engine/core/time.h"
#include "framework/core/events.h"
#include "framework/core/static_class.h"
#include "tests/support/state_machines.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using Directors::Director;
using testing::ElementsAre;

// "frame: what happened"
std::vector<std::string> timeline;

void Note(const std::string& what) {
  timeline.push_back(std::to_string(engine::Time::frameCount()) + ": " + what);
}

// Each character makes a class of its own with separate static initialisation, and '!' makes one
// that fails. Reset handlers are added during initialisation, so the order of the reset entries
// mirrors the order in which the managers were initialised.
template <char kName>
struct Manager : StaticClass<Manager<kName>> {
  static void StaticInit() {
    if (kName == '!') throw std::runtime_error("cannot load");
    Note(std::string("init ") + kName);
    Events::Reset += [] { Note(std::string("reset ") + kName); };
  }
};

class DirectorTest : public testing::Test {
 protected:
  void Load(std::vector<TypeInfo> types) {
    Modules::Load({{.catalogues = {Events::Describe()}, .types = std::move(types)}});
    // Boot fails at its first step without a global state machine, so tests that leave it out call
    // Modules::Load themselves.
    test::CreateStateMachines();
  }

  void Watch(std::initializer_list<const char*> names) {
    // Capturing the bare pointer is enough because the names are string literals, which outlive
    // the handlers.
    for (const char* name : names) EventRegistry::events().at(name)->Subscribe([name] { Note(name); });
  }

  void Boot(int frames) {
    Director::Initialize([](float progress, std::string_view name) {
      Note(std::to_string(engine::RoundToInt(progress * 100)) + "% " + std::string(name));
    });
    harness.Step(frames);
  }

  engine::Harness harness;
};

TEST_F(DirectorTest, BootsTwoFramesPerTypeAndKeepsEarlyUsersAhead) {
  // Four of the seven are booted: those in a Managers namespace under Velora, and B through its
  // attribute. NoNamespace has the attribute too but is left out.
  Load({StaticType<Manager<'A'>>("Velora.Managers", "A"),
        {"Velora.Game.Managers", "A.Nested"},
        {"Velora.Entities", "NotAManager"},
        {"Other.Managers", "NotOurs"},
        RuntimeInitialization({"", "NoNamespace"}),
        RuntimeInitialization(StaticType<Manager<'B'>>("Velora", "B")),
        StaticType<Manager<'C'>>("Velora.Managers", "C")});
  Watch({"DirectorStarted", "ApplicationLoaded", "ApplicationStarted", "PreReset", "PostReset", "Update"});
  // C is initialised at frame 0, so its own step at frame 67 adds nothing and its reset runs
  // before those of A and B.
  Manager<'C'>::EnsureInit();
  Boot(69);
  // Type k, counted from 0, is announced at frame 60 + 2k and initialised one frame later. Four
  // types thus end at frame 68, with progress in quarters, and the first Update follows at 69.
  EXPECT_THAT(timeline,
              ElementsAre("0: init C", "0: 0% ", "60: 0% A", "61: DirectorStarted", "61: init A",
                          "62: 25% Nested", "64: 50% B", "65: init B", "66: 75% C", "68: ApplicationLoaded",
                          "68: ApplicationStarted", "68: PreReset", "68: reset C", "68: reset A",
                          "68: reset B", "68: PostReset", "69: Update"));
  EXPECT_FALSE(Director::IsBootStopped());
}

TEST_F(DirectorTest, RelaysFocusChangesAndStopsTheFramesAfterQuit) {
  Load({{"Velora.Managers", "A"}});
  Boot(70);
  timeline.clear();
  Watch({"ApplicationResumed", "ApplicationFinished", "Update", "LateUpdate"});
  Events::ApplicationPaused += [](bool audio) { Note(audio ? "paused true" : "paused false"); };

  // Repeating the current focus state raises nothing, so four calls give one pause and one resume.
  for (const bool focused : {true, false, false, true}) engine::Loop::SetFocus(focused);
  harness.Step();
  engine::Loop::Quit();
  harness.Step();
  EXPECT_THAT(timeline, ElementsAre("70: paused false", "70: ApplicationResumed", "71: Update",
                                    "71: LateUpdate", "71: ApplicationFinished"));
}

TEST_F(DirectorTest, AFailingInitializerEndsTheBoot) {
  Load({StaticType<Manager<'A'>>("Velora.Managers", "A"),
        StaticType<Manager<'!'>>("Velora.Managers", "Broken"),
        StaticType<Manager<'B'>>("Velora.Managers", "B")});
  // Frame 62 announces the broken type, whose initialiser would run at 63, so the boot is still
  // alive here.
  Boot(62);
  EXPECT_FALSE(Director::IsBootStopped()) << "waiting between two steps";
  harness.Step(40);
  // B is not reached. Progress for the second of three types is 1/3, rounded to 33.
  EXPECT_THAT(timeline, ElementsAre("0: 0% ", "60: 0% A", "61: init A", "62: 33% Broken"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("cannot load"));
  EXPECT_FALSE(Director::IsApplicationLoaded());
  EXPECT_TRUE(Director::IsBootStopped());
}

// The last step raises the lifecycle events and the first reset; whatever fails before them ends the boot.
TEST_F(DirectorTest, AFailingHandlerOfDirectorStartedOrTheFirstResetStopsTheBoot) {
  for (const char* event : {"DirectorStarted", "Reset"}) {
    SCOPED_TRACE(event);
    // Each event gets a process of its own, so the second round does not inherit statics or the
    // throwing handler from the first.
    test::InChildProcess([this, event] {
      Load({StaticType<Manager<'A'>>("Velora.Managers", "A")});
      EventRegistry::events().at(event)->Subscribe([] { throw std::runtime_error("cannot load"); });
      Boot(100);
      EXPECT_THAT(test::TakeErrors(), ElementsAre("cannot load"));
      EXPECT_FALSE(Director::IsApplicationStartedAndReset());
      EXPECT_TRUE(Director::IsBootStopped());
    });
  }
}

TEST_F(DirectorTest, AnInitializerThatFailedAtAnEarlierUseEndsTheBootToo) {
  Load({StaticType<Manager<'!'>>("Velora.Managers", "Broken")});
  // The early caller sees the exception itself; the boot must then meet the failure again and not
  // take the manager as initialised.
  EXPECT_THROW(Manager<'!'>::EnsureInit(), std::runtime_error);
  Boot(100);
  EXPECT_THAT(test::TakeErrors(), ElementsAre("cannot load"));
  EXPECT_FALSE(Director::IsApplicationLoaded());
}

TEST_F(DirectorTest, AMissingStateMachineEndsTheBootAtTheFirstStep) {
  // Loads the modules directly because Load would also create the state machines.
  Modules::Load({{.catalogues = {Events::Describe()}, .types = {{"Velora.Managers", "A"}}}});
  Boot(100);
  EXPECT_THAT(test::TakeErrors(), ElementsAre("There is no global state machine."));
  EXPECT_FALSE(Director::IsApplicationLoaded());
}

TEST_F(DirectorTest, BindsAStaticMethodAtItsTypesStep) {
  struct Menu : UIState {};
  using Attribute = Attributes::SubscribeToUIStateAttribute;
  Modules::Load({{.catalogues = {Events::Describe()},
                  .types = {StaticType<Manager<'A'>>("Velora.Managers", "A")},
                  .uiTypes = UITypes<Menu>(),
                  .stateMethods = {Attribute::On<Manager<'A'>>(
                      "UIStateMenuEnter", +[] { Note("menu"); })}}});
  test::CreateStateMachines();
  Boot(70);
  // Drops the boot entries, so what remains comes from entering the menu state.
  timeline.clear();
  BaseUIStateMachine::GetInstance().Init<Menu>();
  EXPECT_THAT(timeline, ElementsAre("70: menu"));
}

TEST_F(DirectorTest, NoTypesIsAnError) {
  // An empty list is reported as an error and does not pass for a boot with nothing to do.
  Load({});
  Boot(100);
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Unfortunately, it was not possible to determine a sufficient "
                                              "number of classes for initialization."));
}

}  // namespace
}  // namespace Velora
