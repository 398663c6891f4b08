/*
 * Checks that ad calls reach the back-end slots only when they should, and what the caller gets
 * back otherwise. Spies are put into the slots and write to a shared trace, which is compared
 * after each call. The tests run a table of operations against the ad switch and the state of the
 * slots, then cover the events of the switch, slots with several targets, and account values read
 * from a registered text.
 */
#include "framework/services/ads.h"

#include "framework/services/accounts.h"
#include "framework/services/publisher.h"
#include "tests/support/call_trace.h"

namespace Velora {
namespace {

// At namespace scope, so lambdas can use it without capturing. Whatever one check leaves in it
// would show up in the next.
test::CallTrace trace;

void FillAdSlots(bool answer) {
  const auto question = [answer](auto...) { return answer; };
  Banner::show() = trace.Spy("banner");
  Banner::hide() = trace.Spy("-banner");
  // This target never runs the callback, so a "closed" in the trace has to come from the
  // framework.
  Interstitial::show = [answer](std::string_view tag, const auto&) {
    trace.Note("interstitial", tag);
    return answer;
  };
  Interstitial::fetch = trace.Spy("+interstitial");
  Interstitial::isAvailable = question;
  Incentivized::show = [](std::string_view tag, const auto&) { trace.Note("video", tag); };
  Incentivized::fetch = trace.Spy("+video");
  Incentivized::isAvailable = question;
  Mediation::show = trace.Spy("suite");
  Promotion::fetch = trace.Spy("+promotion");
  Promotion::show = trace.Spy("promotion");
  Promotion::hide = trace.Spy("-promotion");
  Promotion::isSupported = question;
  Square::fetch = trace.Spy("+square");
  Square::show = trace.Spy("square");
  Square::hide = trace.Spy("-square");
  Square::isAvailable = question;
  Square::isSupported = question;
}

TEST(Ads, EveryOperationFollowsTheSwitchAndItsSlot) {
  // What is expected with the slots empty, answering true and answering false.
  using Outcomes = std::array<std::string, 3>;
  struct Row {
    std::function<void()> act;
    Outcomes adsOn, adsOff;
  };
  // With the ads on, the call goes through even when the slots answer false. With the ads off, all
  // three outcomes are empty.
  const auto gated = [](std::function<void()> act, const char* call) {
    return Row{act, {"", call, call}, {}};
  };
  const auto ungated = [](std::function<void()> act, Outcomes outcomes) {
    return Row{act, outcomes, outcomes};
  };
  // Availability does not depend on the switch, and an empty slot counts as a no.
  const auto question = [&](std::function<bool()> ask) {
    return ungated([ask] { trace.Note("is", ask()); }, {"is(false)", "is(true)", "is(false)"});
  };
  // With the ads off, an interstitial is refused without running its callback, whereas an empty
  // slot or a failed show does run it.
  const Outcomes refused = {"is(false)", "is(false)", "is(false)"};
  // A rewarded video ignores the switch. If it is not available, the callback gets false and the
  // slot is not called, and a null callback is accepted.
  const Row rows[] = {
      gated(Banner::Show, "banner"),
      gated([] { Interstitial::Fetch("menu"); }, "+interstitial(menu)"),
      gated(Promotion::Fetch, "+promotion"),
      gated(Promotion::Show, "promotion"),
      gated(Square::Fetch, "+square"),
      gated([] { Square::Show(1, 2); }, "square(1,2)"),
      ungated(Banner::Hide, {"", "-banner", "-banner"}),
      ungated([] { Incentivized::Fetch("x"); }, {"", "+video(x)", "+video(x)"}),
      ungated(Mediation::Show, {"", "suite", "suite"}),
      ungated(Promotion::Hide, {"", "-promotion", "-promotion"}),
      ungated(Square::Hide, {"", "-square", "-square"}),
      ungated([] { Incentivized::Show("x", trace.Spy("paid")); }, {"paid(false)", "video(x)", "paid(false)"}),
      ungated([] { Incentivized::Show("x", nullptr); }, {"", "video(x)", ""}),
      question([] { return Interstitial::IsAvailable("x"); }),
      question([] { return Incentivized::IsAvailable("x"); }),
      question(Promotion::IsSupported),
      question(Square::IsAvailable),
      question(Square::IsSupported),
      {[] { trace.Note("is", Interstitial::Show("menu", trace.Spy("closed"))); },
       {"closed is(false)", "interstitial(menu) is(true)", "interstitial(menu) closed is(false)"},
       refused},
      {[] { trace.Note("is", Interstitial::Show()); },
       {"is(false)", "interstitial() is(true)", "interstitial() is(false)"},
       refused},
  };
  for (int slots = 0; slots < 3; ++slots) {
    // Round 0 needs the slots as they start, empty, so it has to come first. Round 1 then answers
    // true and round 2 false, each replacing the targets of the one before.
    if (slots > 0) FillAdSlots(slots == 1);
    for (const Ad::State state : {Ad::State::Enabled, Ad::State::Disabled}) {
      // SetState leaves no trace of its own. ChangeState would show or hide the banner and spoil
      // the expectation of the first row.
      Ad::SetState(state);
      for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(trace.Take(), (state == Ad::State::Enabled ? row.adsOn : row.adsOff)[slots])
            << "row " << &row - rows << ", slots " << slots << ", state " << static_cast<int>(state);
      }
    }
  }
}

TEST(Ads, TheSwitchRaisesOnChangesAndTheBannerFollows) {
  FillAdSlots(true);
  trace.Watch({"AdEnabled", "AdDisabled"});
  // The switch starts enabled, and the banner reacts before the event is heard. Setting the
  // current state again does nothing. The unknown state 7 is stored and returned without an event,
  // and it does not count as enabled, so the last Show stays silent.
  trace.Expect({
      {[] { trace.Note("state", Ad::ToggleState()); }, "-banner AdDisabled state(1)"},
      {[] { Ad::ChangeState(Ad::State::Disabled); }, ""},
      {Ad::ToggleState, "banner AdEnabled"},
      {[] { Ad::ChangeState(Ad::State::Disabled); }, "-banner AdDisabled"},
      {[] { Ad::ChangeState(Ad::State::Enabled); }, "banner AdEnabled"},
      {[] { trace.Note("state", Ad::ChangeState(Ad::State{7})); }, "state(7)"},
      {Banner::Show, ""},
  });
}

TEST(Slot, RunsEveryTargetAndAnswersTheLast) {
  Slot<int()> slot;
  for (const int answer : {1, 2}) {
    // Adding keeps the earlier targets. They run in the order they were added, and the last one
    // gives the result.
    slot += [answer] {
      trace.Note("ran", answer);
      return answer;
    };
  }
  EXPECT_EQ(slot(), 2);
  // Assigning drops both earlier targets, which is why the trace at the end holds a single run of
  // each.
  slot = [] { return 3; };
  EXPECT_EQ(slot(), 3);
  EXPECT_EQ(trace.Take(), "ran(1) ran(2)");
}

TEST(Publisher, HasOnlyTheStudiosValuesWithoutABackEnd) {
  // Only two values are given. Of those left out, one reads as an empty string, one as no value,
  // and one getter throws.
  engine::Resources::RegisterText(Accounts::filePath, "studio: {twitterName: studio}\ntenjinId: KEY");
  trace.Watch({"PublisherAggressivePromotionEnabled"});
  Publisher::EnableAggressivePromotion();
  EXPECT_EQ(trace.Take(), "PublisherAggressivePromotionEnabled");
  EXPECT_EQ(Publisher::GetTwitterName(), "studio");
  EXPECT_EQ(Publisher::GetTenjinId(), "KEY");
  EXPECT_EQ(Publisher::GetApplovinId(), "");
  EXPECT_EQ(Publisher::GetPublisherTwitterId(), std::nullopt);
  EXPECT_THAT(Publisher::GetHeyzapId, test::ThrowsText("not implemented"));
}

}  // namespace
}  // namespace Velora
