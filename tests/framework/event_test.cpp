#include <functional>

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Handlers a to d write their letter to the trace; one of them then does `action`, once.
struct Board {
  struct Listener {
    void OnRaised() {
      board->trace += letter;
      if (letter == board->actor && board->action) std::exchange(board->action, nullptr)(*board);
    }

    Board* board;
    char letter;
  };

  void Add(char letter) { event += {&listeners[letter - 'a'], &Listener::OnRaised}; }
  void Remove(char letter) { event -= {&listeners[letter - 'a'], &Listener::OnRaised}; }
  std::string Raise() {
    trace.clear();
    try {
      event.Call();
    } catch (const std::runtime_error&) {
      trace += '!';
    }
    return trace;
  }

  Listener listeners[4] = {{this, 'a'}, {this, 'b'}, {this, 'c'}, {this, 'd'}};
  Event<> event;
  std::string trace;
  char actor = 0;
  void (*action)(Board&) = nullptr;
};

TEST(Event, DispatchSurvivesChangesDuringARaise) {
  const struct {
    const char* what;
    std::string subscribed;
    char actor;
    void (*action)(Board&);
    const char* first;
    const char* second;
  } cases[] = {
      {"no subscribers", "", 0, nullptr, "", ""},
      {"removes itself", "abc", 'b', [](Board& b) { b.Remove('b'); }, "abc", "ac"},
      {"removes an earlier one", "abc", 'b', [](Board& b) { b.Remove('a'); }, "abc", "bc"},
      {"removes a later one", "abc", 'a', [](Board& b) { b.Remove('c'); }, "ab", "ab"},
      {"removes a stranger", "abc", 'a', [](Board& b) { b.Remove('d'); }, "abc", "abc"},
      {"removes the first of a duplicate", "aba", 'b', [](Board& b) { b.Remove('a'); }, "aba", "ba"},
      {"adds one", "abc", 'a', [](Board& b) { b.Add('d'); }, "abc", "abcd"},
      {"adds one and removes it", "abc", 'a', [](Board& b) { b.Add('d'), b.Remove('d'); }, "abc", "abc"},
      {"moves itself to the end", "abc", 'a', [](Board& b) { b.Remove('a'), b.Add('a'); }, "abc", "bca"},
      {"raises again", "abc", 'b', [](Board& b) { b.event.Call(); }, "ababc", "abc"},
      {"throws", "abc", 'b', [](Board&) { throw std::runtime_error(""); }, "ab!", "abc"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    Board board{.actor = row.actor, .action = row.action};
    for (const char letter : row.subscribed) board.Add(letter);
    EXPECT_EQ(board.Raise(), row.first);
    EXPECT_EQ(board.Raise(), row.second);
  }
}

int total = 0;

void AddOnce(int amount) { total += amount; }

struct Adder {
  virtual ~Adder() = default;
  virtual void OnTens(int) {}
  void OnHundreds(int amount) { total += 100 * amount; }
};

struct DerivedAdder : Adder {
  void OnTens(int amount) override { total += 10 * amount; }
};

TEST(Event, SubscribersAreToldApartByFunctionAndARaiseAllocatesNothing) {
  Event<int> event;
  DerivedAdder adder;
  event += &AddOnce;
  event += {&adder, &Adder::OnTens};
  event += {&adder, &Adder::OnHundreds};
  event += [](int amount) { total += 1000 * amount; };
  EXPECT_EQ(test::CountAllocations([&] { event.Call(1); }), 0);
  EXPECT_EQ(total, 1111);

  event -= {&adder, &Adder::OnHundreds};
  event -= &AddOnce;
  event.Call(2);
  EXPECT_EQ(total, 1111 + 2020);
}

TEST(Event, UntypedSubscriptions) {
  Event<int, bool> event;
  IEvent& untyped = event;
  int heard = 0;
  std::vector<std::any> payload;
  std::any handle = untyped.Subscribe([&] {
    untyped.Unsubscribe(std::exchange(handle, {}));
    ++heard;
  });
  untyped.Subscribe([&](const std::vector<std::any>& values) { payload = values; });
  untyped.Unsubscribe(std::string("not a handle"));
  event.Call(1, false);
  event.Call(3, true);
  EXPECT_EQ(heard, 1);
  ASSERT_EQ(payload.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(payload[0]), 3);
  EXPECT_TRUE(std::any_cast<bool>(payload[1]));

  EXPECT_THAT([] { Event<>().Subscribe([](const std::vector<std::any>&) {}); },
              test::ThrowsText("This should not be called!"));
}

#define FIRST_EVENTS(X) X(Shared)
#define SECOND_EVENTS(X) X(Shared, int) X(Own)

struct First {
  VELORA_CATALOGUE(FIRST_EVENTS)
};
struct Second : First {
  VELORA_CATALOGUE(SECOND_EVENTS)
};
VELORA_DEFINE_CATALOGUE(First, "Test.First", FIRST_EVENTS)
VELORA_DEFINE_CATALOGUE(Second, "Test.Second", SECOND_EVENTS)

TEST(EventRegistry, ADuplicateNameFailsAfterTheWholeScanAndAgainAtEveryLaterUse) {
  Modules::Load({{.catalogues = {First::Describe()}}, {.catalogues = {Second::Describe()}}});
  constexpr const char* kFailure = "There are multiple events with same name in this project -_-";
  EXPECT_THAT([] { First::Shared.Call(); }, test::ThrowsText(kFailure));
  EXPECT_THAT(
      test::TakeErrors(),
      ElementsAre(
          "Event [Shared] already defined in project but class [Test.Second.Events] contains it too"));
  // Even the fields that got their event before the duplicate was seen.
  const std::function<void()> laterUses[] = {
      [] { First::Shared.Call(); },   [] { First::Shared.event(); },   [] { Second::Own += [] {}; },
      [] { Second::Shared.Call(1); }, [] { EventRegistry::events(); },
  };
  for (const auto& use : laterUses) EXPECT_THAT(use, test::ThrowsText(kFailure));
  EXPECT_EQ(First::Shared.get(), nullptr);
  EXPECT_EQ(Second::Shared.get(), nullptr);
  EXPECT_THAT(test::TakeErrors(), IsEmpty()) << "the scan is not repeated";
}

TEST(Events, AResetRequestedDuringAResetRunsInFullFirst) {
  std::string trace;
  Events::PreReset += [&] { trace += "pre "; };
  Events::PostReset += [&] { trace += "post "; };
  Events::Reset += [&] {
    trace += "a ";
    if (trace == "pre a ") Events::RequestReset();
  };
  Events::Reset += [&] { trace += "b "; };
  Events::RequestReset();
  EXPECT_EQ(trace, "pre a pre a b post post ");
}

}  // namespace
}  // namespace Velora
