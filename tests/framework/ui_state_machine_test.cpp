/*
 * Drives the UI state machine through popups, screen changes, resets and view links, and judges
 * most of them by an ordered log of text entries. The fixture loads two modules, creates the
 * machines and opens Menu before it subscribes, so the log starts empty. From then on the enter
 * and exit of the states and the machine's two events append to one list, which Take hands over
 * and clears. Expected lists therefore fix the order of the calls as well as their presence.
 */
#include "framework/states/ui_state_machine.h"

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/presentations/popup.h"
#include "framework/presentations/screen.h"
#include "tests/support/state_machines.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using test::ThrowsText;
using testing::ElementsAre;
using testing::Key;

struct Menu : Screens::Screen {};
struct Store : Screens::Screen {};
// The ignore attribute keeps this screen from getting a state although a module lists it, so
// linking a view of it reports an error.
struct Unlisted : Screens::Screen, Attributes::StateMachineIgnoreAttribute {};
struct Pause : Popups::Popup {};
struct Rate : Popups::Popup {};

namespace Custom {
// Shares its unqualified name with the Store screen, so it stands in for that screen's plain
// state; Extra matches no view and is appended last.
struct Store : UIState {};
struct Extra : UIState {};
// Clashes with the Menu screen by name, which only the last test provokes.
struct Menu : Popups::Popup {};
}  // namespace Custom

class UIStateMachineTest : public testing::Test {
 protected:
  UIStateMachineTest() {
    Modules::Load({{.uiTypes = UITypes<Custom::Extra, Custom::Store, Menu, Unlisted>()},
                   {.catalogues = {Events::Describe()}, .uiTypes = UITypes<Pause, Store, Rate>()}});
    test::CreateStateMachines();
    ui = &BaseUIStateMachine::GetInstance();
    ui->Init<Menu>();
    for (const auto& [name, state] : ui->GetStates()) {
      state->enter += [this, name = name] { calls.push_back("+" + name); };
      state->exit += [this, name = name] { calls.push_back("-" + name); };
    }
    ui->stateChanging +=
        [this](auto screen, auto popup) { calls.push_back("changing " + screen + " " + popup); };
    ui->stateUpdated +=
        [this](auto screen, auto popup) { calls.push_back("updated " + screen + " " + popup); };
  }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  engine::Harness harness;
  BaseUIStateMachine* ui = nullptr;
  std::vector<std::string> calls;
};

TEST_F(UIStateMachineTest, AStateClassReplacesThePlainStateInPlaceOrComesLast) {
  EXPECT_THAT(ui->GetStates(),
              ElementsAre(Key("Menu"), Key("Pause"), Key("Store"), Key("Rate"), Key("Extra")));
  EXPECT_THAT(ui->GetScreenNames(), ElementsAre("Menu", "Store"));
  EXPECT_THAT(ui->GetPopupNames(), ElementsAre("Pause", "Rate"));
  EXPECT_EQ(ui->GetState<Custom::Store>().GetStateMachine(), ui);
}

TEST_F(UIStateMachineTest, PopupsStackAboveTheScreen) {
  ui->ShowPopup<Pause>();
  ui->ShowPopup("Rate");
  EXPECT_THROW(ui->ShowPopup("Nothing"), std::out_of_range);
  // Two popups are open, so the third close finds none and adds nothing to the log.
  for (int i = 0; i < 3; ++i) ui->CloseCurrentPopup();
  EXPECT_THAT(Take(), ElementsAre("changing Menu Pause", "+Pause", "changing Menu Rate", "+Rate",
                                  "updated Menu Pause", "-Rate", "updated Menu null", "-Pause"));
}

TEST_F(UIStateMachineTest, EveryScreenChangeClosesThePopupsFromTheTop) {
  // The screen carries over from row to row: Menu, Store, Menu, Store, Menu. ChangeState swaps the
  // screens before the popups close, the other calls after.
  const struct {
    std::function<void()> change;
    std::vector<std::string> expected;
  } steps[] = {
      {[&] { ui->ChangeScreen<Store>(); }, {"-Rate", "-Pause", "-Menu", "+Store", "changing Store null"}},
      {[&] { ui->BackToPreviousScreen(); }, {"-Rate", "-Pause", "-Store", "+Menu", "changing Menu null"}},
      {[&] { ui->ChangeState<Store>(); }, {"-Menu", "+Store", "-Rate", "-Pause", "changing Store null"}},
      {[&] { ui->ChangeScreen<Menu, Rate>(); },
       {"-Rate", "-Pause", "-Store", "+Menu", "changing Menu Rate", "+Rate"}},
  };
  for (const auto& step : steps) {
    ui->ShowPopup<Pause>();
    ui->ShowPopup<Rate>();
    Take();
    step.change();
    EXPECT_EQ(Take(), step.expected);
  }
}

TEST_F(UIStateMachineTest, GoingBackAfterAResetUsesTheHistoryOrFailsClearly) {
  // The reset logs no "-Menu". Going back then uses up the one remembered state, so the second
  // attempt has nothing left and throws.
  Events::PreReset.Call();
  ui->BackToPreviousScreen();
  EXPECT_THAT(Take(), ElementsAre("+Menu", "changing Menu null"));
  Events::PreReset.Call();
  EXPECT_THAT([&] { ui->BackToPreviousScreen(); }, ThrowsText("There is no state machines previous states"));
}

TEST_F(UIStateMachineTest, ALinkedViewFollowsItsStateForAsLongAsItLives) {
  Store& store = engine::GameObject::Create("store").AddComponent<Store>();
  engine::GameObject::Create("unlisted").AddComponent<Unlisted>();
  harness.Step();
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Link is impossible. There is no state Unlisted"));
  EXPECT_EQ(ui->GetState<Custom::Store>().screen.get(), &store);

  ui->ChangeScreen<Store>();
  EXPECT_TRUE(store.isCreated);
  ui->ChangeScreen<Menu>();
  EXPECT_FALSE(store.isCreated);

  // The state outlives its view, so entering Store again must cope with a destroyed screen.
  store.gameObject().Destroy();
  harness.Step();
  EXPECT_NO_THROW(ui->ChangeScreen<Store>());
}

TEST(UIStateCollection, TwoViewsOfOneNameFail) {
  Modules::Load({{.catalogues = {Events::Describe()}, .uiTypes = UITypes<Menu, Custom::Menu>()}});
  EXPECT_THAT(StateMachineCore::Create<BaseUIStateMachine>, ThrowsText("[Menu] is already registered"));
}

}  // namespace
}  // namespace Velora
