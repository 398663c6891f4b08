/*
 * Checks what an Event does when its subscribers change, throw or raise it again while it is being
 * raised, and how a Connection ties one subscription to a scope. The table tests set up lettered
 * handlers, let one of them run an action in mid-raise, and compare the trace of that raise and of
 * the next with expected strings. The first trace shows what the running dispatch did, the second
 * what was left in the list. Later tests cover how subscribers are told apart, untyped
 * subscription, event catalogues and nested resets.
 */
#include <functional>
#include <span>
#include <string>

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
      // The action is cleared before it runs. An action that raises the event again reaches this
      // actor a second time, and would recurse without end if it were still set.
      if (letter == board->actor && board->action) std::exchange(board->action, nullptr)(*board);
    }

    Board* board;
    char letter;
  };

  void Add(char letter) { event += Bind<&Listener::OnRaised>(&listeners[letter - 'a']); }
  // This builds a new handler and relies on it comparing equal to the one that was added, since
  // method and listener are the same.
  void Remove(char letter) { event -= Bind<&Listener::OnRaised>(&listeners[letter - 'a']); }
  std::string Raise() {
    // Actions that raise from inside a handler use event.Call() directly, so the letters of the
    // inner raise are appended to this trace instead of clearing it.
    trace.clear();
    try {
      event.Call();
    } catch (const std::runtime_error&) {
      // The mark shows how far the raise got: "ab!" means that b threw and c was not called.
      trace += '!';
    }
    return trace;
  }

  // The listeners point back at this board, so a Board has to stay where it was built; a copy
  // would still write to the old one.
  Listener listeners[4] = {{this, 'a'}, {this, 'b'}, {this, 'c'}, {this, 'd'}};
  Event<> event;
  std::string trace;
  char actor = 0;
  void (*action)(Board&) = nullptr;
};

// The `actor` runs `action` when it is called; the two raises that follow leave `first` and `second`.
struct Mutation {
  const char* what;
  std::string subscribed;
  char actor;
  void (*action)(Board&);
  const char* first;
  const char* second;
};

void ExpectTraces(std::span<const Mutation> cases) {
  for (const Mutation& row : cases) {
    SCOPED_TRACE(row.what);
    Board board{.actor = row.actor, .action = row.action};
    for (const char letter : row.subscribed) board.Add(letter);
    EXPECT_EQ(board.Raise(), row.first);
    EXPECT_EQ(board.Raise(), row.second);
  }
}

// A subscriber removed before its turn is skipped, and one added during a raise waits for the
// next. Removal takes the first match: with "aba", b removes the a that already ran, so the last a
// still runs, and "ba" remains. In "raises again" the inner raise runs to the end of the list and
// the outer one does not go on to c, which gives "ab" and "abc" but no second c.
TEST(Event, DispatchSurvivesChangesDuringARaise) {
  const Mutation cases[] = {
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
  ExpectTraces(cases);
}

// Nested raises share one position in the list, and these cases change what that position refers
// to. Subscribers put in by an assignment during a raise are not called until the next one.
TEST(Event, DispatchGoesOnByTheCursorWhenTheListIsReplacedOrGrowsOrAnInnerRaiseThrows) {
  const Mutation cases[] = {
      {"adds enough to move the list", "ab", 'a',
       [](Board& b) {
         // Twenty additions make the list outgrow its storage while a handler from it is running.
         // None of them may run in this raise, so the first trace stays "ab".
         for (int i = 0; i < 20; ++i) b.Add('c');
       },
       "ab", "abcccccccccccccccccccc"},
      {"empties it by assignment", "abc", 'b', [](Board& b) { b.event = Event<>(); }, "ab", ""},
      {"is given another list", "abc", 'b',
       [](Board& b) {
         // The source list dies at the end of this action, so the event must hold its own copy for
         // the second raise to reach d.
         Event<> other;
         other += Bind<&Board::Listener::OnRaised>(&b.listeners[3]);
         b.event = other;
       },
       "ab", "d"},
      {"catches what an inner raise threw", "abcd", 'b',
       [](Board& b) {
         // The inner raise now stops at its first handler, a. The outer raise goes on from just
         // behind that point and not from behind b, so b runs a second time: "ab", "a", "!", then
         // "bcd".
         b.actor = 'a';
         b.action = [](Board&) { throw std::runtime_error(""); };
         try {
           b.event.Call();
         } catch (const std::runtime_error&) {
           b.trace += '!';
         }
       },
       "aba!bcd", "abcd"},
  };
  ExpectTraces(cases);
}

// Shared by two tests. The first counts from this initial zero, the other clears it before use.
int total = 0;

void AddOnce(int amount) { total += amount; }

struct Adder {
  virtual ~Adder() = default;
  // Does nothing here, so tens in the total prove that a handler bound through the base method
  // still calls the override.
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
  event += Bind<&Adder::OnTens>(&adder);
  event += Bind<&Adder::OnHundreds>(&adder);
  event += [](int amount) { total += 1000 * amount; };
  EXPECT_EQ(test::CountAllocations([&] { event.Call(1); }), 0);
  // Each subscriber adds to a digit of its own, so the sum shows which ones ran: 1 + 10 + 100 +
  // 1000.
  EXPECT_EQ(total, 1111);

  event -= Bind<&Adder::OnHundreds>(&adder);
  event -= &AddOnce;
  event.Call(2);
  // Only the tens and the closure are left, and they add 20 + 2000 for an amount of 2.
  EXPECT_EQ(total, 1111 + 2020);

  // Only the object and the method count, not the static type of the receiver.
  event -= Bind<&Adder::OnTens>(static_cast<Adder*>(&adder));
  event.Call(3);
  EXPECT_EQ(total, 1111 + 2020 + 3000);
}

TEST(Event, UntypedSubscriptions) {
  Event<int, bool> event;
  IEvent& untyped = event;
  int heard = 0;
  std::vector<std::any> payload;
  // The closure reads the handle when the event is raised, by which time the assignment is done.
  // It ends its own subscription during the first call, so the second does not count.
  std::any handle = untyped.Subscribe([&] {
    untyped.Unsubscribe(std::exchange(handle, {}));
    ++heard;
  });
  untyped.Subscribe([&](const std::vector<std::any>& values) { payload = values; });
  // A value that is no handle of this event is ignored.
  untyped.Unsubscribe(std::string("not a handle"));
  event.Call(1, false);
  event.Call(3, true);
  EXPECT_EQ(heard, 1);
  ASSERT_EQ(payload.size(), 2u);
  // The second call replaced the payload of the first; the arguments arrive in order, each in an
  // std::any of its own type.
  EXPECT_EQ(std::any_cast<int>(payload[0]), 3);
  EXPECT_TRUE(std::any_cast<bool>(payload[1]));

  // An event without arguments has no values to pass on, so it refuses a handler that expects
  // them.
  EXPECT_THAT([] { Event<>().Subscribe([](const std::vector<std::any>&) {}); },
              test::ThrowsText("This should not be called!"));
}

// Handlers whose subscriptions are owned by connections; each writes its letter, and `action` runs once.
struct Owners {
  struct Listener {
    void OnRaised() {
      owners->trace += letter;
      if (letter == owners->actor && owners->action) std::exchange(owners->action, nullptr)(*owners);
    }

    Owners* owners;
    char letter;
  };

  Connection& Of(char letter) { return connections[letter - 'a']; }
  void Connect(char letter) {
    // The new subscription is made first, then the assignment ends the one held before.
    // Reconnecting a during a raise therefore moves it to the end: "abc", then "bca".
    Of(letter) = event.Connect(Bind<&Listener::OnRaised>(&listeners[letter - 'a']));
  }
  std::string Raise() {
    trace.clear();
    event.Call();
    return trace;
  }

  Listener listeners[4] = {{this, 'a'}, {this, 'b'}, {this, 'c'}, {this, 'd'}};
  Event<> event;
  Connection connections[4];
  std::string trace;
  char actor = 0;
  void (*action)(Owners&) = nullptr;
};

// Ending a connection follows the same rules as removing by hand. Releasing or moving it keeps the
// subscription in its place, so c still runs in both raises.
TEST(Connection, EndsItsSubscriptionAsDisconnectingDoesDuringARaise) {
  const struct {
    const char* what;
    char actor;
    void (*action)(Owners&);
    const char* first;
    const char* second;
  } cases[] = {
      {"disconnects itself", 'b', [](Owners& o) { o.Of('b').Disconnect(); }, "abc", "ac"},
      {"destroys itself", 'b', [](Owners& o) { o.Of('b') = Connection(); }, "abc", "ac"},
      {"ends an earlier one", 'b', [](Owners& o) { o.Of('a') = Connection(); }, "abc", "bc"},
      {"ends a later one", 'a', [](Owners& o) { o.Of('c') = Connection(); }, "ab", "ab"},
      {"releases a later one", 'a', [](Owners& o) { o.Of('c').Release(); }, "abc", "abc"},
      {"connects one", 'a', [](Owners& o) { o.Connect('d'); }, "abc", "abcd"},
      {"reconnects itself", 'a', [](Owners& o) { o.Connect('a'); }, "abc", "bca"},
      {"moves a later one", 'a', [](Owners& o) { o.Of('d') = std::move(o.Of('c')); }, "abc", "abc"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    Owners owners{.actor = row.actor, .action = row.action};
    for (const char letter : std::string("abc")) owners.Connect(letter);
    EXPECT_EQ(owners.Raise(), row.first);
    EXPECT_EQ(owners.Raise(), row.second);
  }
}

TEST(Connection, OwnsOneSubscriptionUntilItsScopeEnds) {
  Event<int> event;
  DerivedAdder adder;
  total = 0;
  event += Bind<&Adder::OnTens>(&adder);
  {
    const Connection same = event.Connect(Bind<&Adder::OnTens>(&adder));
    const Connection closure = event.Connect([](int amount) { total += 1000 * amount; });
    EXPECT_EQ(event.size(), 3u);
    EXPECT_EQ(test::CountAllocations([&] { event.Call(1); }), 0);
    // The two equal tens handlers both count: 10 + 10 + 1000.
    EXPECT_EQ(total, 1020);
  }
  // Only the connection's own subscription went, not the equal one added by hand.
  EXPECT_EQ(event.size(), 1u);
  event -= Bind<&Adder::OnTens>(&adder);
  EXPECT_EQ(event.size(), 0u);

  Connection outer;
  {
    Connection inner = event.Connect(&AddOnce);
    // Ownership goes to the outer connection, so the end of the inner scope takes nothing from the
    // event.
    outer = std::move(inner);
    EXPECT_FALSE(inner.connected());
  }
  EXPECT_TRUE(outer.connected());
  EXPECT_EQ(event.size(), 1u);
  outer.Release();
  EXPECT_FALSE(outer.connected());
  // After a release the connection has nothing left to end, so this must not touch the event.
  outer.Disconnect();
  EXPECT_EQ(event.size(), 1u) << "a released subscription stays";

  // Removed by hand first: the connection's end then takes nothing else.
  Connection handle = event.Connect(Bind<&Adder::OnHundreds>(&adder));
  event -= Bind<&Adder::OnHundreds>(&adder);
  event += Bind<&Adder::OnHundreds>(&adder);
  handle.Disconnect();
  // The released AddOnce and the handler added again by hand. The connection goes by its own
  // subscription, not by equality, and that one was already gone.
  EXPECT_EQ(event.size(), 2u);
}

TEST(Connection, OutlivesItsEventAndItsReceiver) {
  Connection connection;
  {
    Event<> event;
    connection = event.Connect([] {});
    // The subscription moves along with the list, and the connection has to follow it to the new
    // event.
    Event<> moved = std::move(event);
    EXPECT_TRUE(connection.connected());
    connection = moved.Connect([] {});  // the first goes from the moved-to event
    EXPECT_EQ(moved.size(), 1u);
    Event<> copy = moved;
    connection.Disconnect();
    EXPECT_EQ(copy.size(), 1u) << "a copy's subscriptions are its own";
    connection = copy.Connect([] {});
    copy = moved;
    EXPECT_FALSE(connection.connected()) << "its subscription was replaced";
    // Left connected on purpose: the event dies at the closing brace and must mark the connection
    // as ended.
    connection = copy.Connect([] {});
  }
  EXPECT_FALSE(connection.connected());
  connection.Disconnect();

  Event<int> event;
  {
    auto listener = std::make_unique<Adder>();
    connection = event.Connect(Bind<&Adder::OnHundreds>(listener.get()));
  }
  // The listener is already destroyed, so its subscription has to end before the raise below,
  // which would otherwise call through a dangling pointer.
  connection = Connection();
  event.Call(1);
  EXPECT_EQ(event.size(), 0u);
}

// A receiver that owns its subscriptions, destroyed by a handler while the event is raised.
struct Rider {
  // The event keeps the address of this rider, so a rider must not move; the test holds them by
  // unique_ptr.
  Rider(Event<>& event, std::string& out, char id) : trace(out), letter(id) {
    subscription = event.Connect(Bind<&Rider::OnRaised>(this));
  }
  void OnRaised() {
    trace += letter;
    // The function is moved out of the member before it runs, because it may destroy this rider.
    // Nothing may touch a member after this call.
    if (onRaised) std::exchange(onRaised, nullptr)();
  }

  std::string& trace;
  char letter;
  std::function<void()> onRaised;
  // Declared last and so destroyed first: the event lets go of the rider while its other members
  // still exist.
  Connection subscription;
};

TEST(Connection, DestroyedWithItsReceiverDuringARaise) {
  Event<> event;
  std::string trace;
  std::unique_ptr<Rider> riders[3];
  for (int i = 0; i < 3; ++i) riders[i] = std::make_unique<Rider>(event, trace, static_cast<char>('a' + i));
  riders[0]->onRaised = [&] { riders[2].reset(); };
  riders[1]->onRaised = [&] { riders[1].reset(); };
  event.Call();
  // Rider a destroyed c before its turn, and b destroyed itself while running. The trace is not
  // cleared, so the second raise adds just one more a.
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(event.size(), 1u);
  event.Call();
  EXPECT_EQ(trace, "aba");
}

TEST(Connection, ACatalogueFieldConnects) {
  int heard = 0;
  {
    const Connection connection = Events::Reset.Connect([&] { ++heard; });
    Events::Reset.Call();
  }
  Events::Reset.Call();
  EXPECT_EQ(heard, 1);
}

// Both lists contain the name Shared. The argument types differ, but the registry goes by name, so
// the two clash.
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
  // Loading the modules does not report the clash; the first use of an event does.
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
  // Unlike the other uses, get() does not throw and gives null for a field without an event.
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
    // True only in the first pass. In the nested one the trace is already "pre a pre a ", so no
    // third reset is requested.
    if (trace == "pre a ") Events::RequestReset();
  };
  Events::Reset += [&] { trace += "b "; };
  Events::RequestReset();
  // The nested reset runs "pre a b post" in full. The outer Reset then does not go on to b, and
  // only its own post follows.
  EXPECT_EQ(trace, "pre a pre a b post post ");
}

}  // namespace
}  // namespace Velora
