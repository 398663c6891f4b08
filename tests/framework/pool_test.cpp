/*
 * Checks the pools that clone poolable templates, hand the clones out and take them back for
 * reuse. The fixture registers one template per class, and the manager finds a pool by class or
 * covers those of a base class. A pool keeps its handed out elements at the front of one array,
 * and a shared check compares that order with the state of the elements. A probe class logs what
 * its hooks see and can call back into the pool from them, which is where the order of steps
 * matters most.
 */
#include <set>
#include <typeindex>

#include "framework/managers/pools_manager.h"
#include "tests/framework/entity_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Velora::Pool;
using Velora::Entities::IPoolable;
using Velora::Entities::Node;
using Velora::Managers::NodeType;
using Velora::Managers::PoolsManager;

// Has no template and therefore no pool of its own; it stands for the pools of Coin and Ramp
// together.
struct Piece : Node, IPoolable {};
struct Coin : Piece {};
struct Ramp : Piece {
  // The pool makes this many clones when it is set up, so a Ramp pool starts with a capacity of 2.
  int GetPoolStartElementsCount() const override { return 2; }
};
struct Fixed : Node, IPoolable {
  bool IsRemovePoolableRestricted() const override { return true; }
};

// Notes what each of its hooks sees, and runs a one-off action from them.
struct Probe : Node, IPoolable {
  using Action = std::function<void(Probe&)>;
  // Static because the pool makes the clones itself, so a test cannot reach a new one before its
  // create hook runs.
  static inline std::vector<std::string> log;
  static inline Action onCreate, onDispose;

  void Note(std::string step) {
    if (gameObject().activeSelf()) step += " active";
    if (isPooled) step += " pooled";
    if (GetParent()) step += " attached";
    log.push_back(step);
  }
  void OnCreate() override {
    Note("create");
    // Cleared before it runs, so hooks set off by the action do not run it again.
    if (onCreate) std::exchange(onCreate, nullptr)(*this);
  }
  void OnDispose() override {
    Note("dispose");
    if (onDispose) std::exchange(onDispose, nullptr)(*this);
  }
  void Subscribe() override {
    Note("subscribe");
    subscribed = true;
  }
  void Unsubscribe() override {
    Note("unsubscribe");
    subscribed = false;
  }

  bool subscribed = false;
};

class PoolTest : public test::EntityTest {
 protected:
  PoolTest() {
    AddTemplate<Coin>("Prefabs/Track/Coin");
    AddTemplate<Ramp>("Prefabs/Track/Ramp");
    AddTemplate<Fixed>("Prefabs/Fixed");
    AddTemplate<Probe>("Prefabs/Probe");
    AddTemplate<Node>("Prefabs/Plain");
  }

  static Pool& probes() { return PoolsManager::GetPool<Probe>(); }

  // The layout that must hold after any sequence of calls: positions below `out` are handed out,
  // active and subscribed, the rest are idle, and each element knows its own position.
  static void ExpectProbesOut(int out) {
    const Pool& pool = probes();
    EXPECT_EQ(pool.count, out);
    EXPECT_EQ(pool.index, out - 1);
    const auto& elements = pool.GetElements();
    // Compared without order, because the active elements are listed as they were handed out while
    // the array is reordered by returns.
    EXPECT_THAT(pool.GetActiveElements(), testing::UnorderedElementsAreArray(elements.data(), out));
    for (int i = 0; i < pool.capacity; ++i) {
      EXPECT_EQ(elements[i]->GetPoolIndex(), i);
      EXPECT_EQ(elements[i]->gameObject().activeSelf(), i < out);
      EXPECT_EQ(elements[i]->As<Probe>()->subscribed, i < out);
    }
  }
};

TEST_F(PoolTest, HandOutAndReturnKeepTheirOrder) {
  Probe& probe = PoolsManager::CreateElement<Probe>([](Probe& element) { element.Note("prepare"); });
  EXPECT_EQ(probe.GetName(), "Probe(Clone)");
  const engine::Handle<Probe> handle(&probe);
  // The log below never says "attached", which shows that a returned element leaves its parent
  // before its hooks run.
  probe.SetParent(&Add<Node>(), false);
  probe.Dispose();
  harness.Step();
  probes().Create();
  harness.Step();
  // Preparation comes before activation. On the way back the object is already inactive when it
  // unsubscribes, and it unsubscribes before its dispose hook. The frames stepped in between add
  // no second create.
  EXPECT_THAT(Probe::log,
              ElementsAre("prepare", "create active", "subscribe active pooled", "unsubscribe pooled",
                          "dispose pooled", "create active pooled", "subscribe active pooled"));
  EXPECT_FALSE(handle) << "a handle must not reach the element's next life";
}

TEST_F(PoolTest, GrowsByOneAndReusesTheReturnedElement) {
  EXPECT_EQ(PoolsManager::GetPool<Ramp>().capacity, 2);
  EXPECT_EQ(probes().capacity, 0);
  Node *a = &probes().Create(), *b = &probes().Create(), *c = &probes().Create();
  a->Dispose();
  // The returned element trades places with the last one handed out, so a, b, c becomes c, b, a
  // and the front stays without gaps.
  EXPECT_THAT(probes().GetElements(), ElementsAre(c, b, a));
  ExpectProbesOut(2);
  EXPECT_EQ(&probes().Create(), a);
  // In order of handing out: a went out again after b and c.
  EXPECT_THAT(probes().GetActiveElements(), ElementsAre(b, c, a));
  EXPECT_EQ(probes().capacity, 3);
}

TEST_F(PoolTest, ReservedClonesWaitIdleAndAreHandedOutWithoutAllocating) {
  Pool& coins = PoolsManager::GetPool<Coin>();
  Node& out = coins.Create();
  coins.Reserve(4);
  // The number is a total capacity, not an addition, so a smaller request changes nothing.
  coins.Reserve(2);
  EXPECT_EQ(coins.capacity, 4);
  EXPECT_EQ(coins.count, 1);
  EXPECT_THAT(coins.GetActiveElements(), ElementsAre(&out));
  for (int i = 0; i < coins.capacity; ++i) {
    EXPECT_EQ(coins.Element(i).GetPoolIndex(), i);
    EXPECT_EQ(coins.Element(i).gameObject().activeSelf(), i == 0);
  }
  EXPECT_EQ(test::CountAllocations([&coins] {
              // The three idle clones cover these requests, which leaves nothing to allocate.
              for (int i = 0; i < 3; ++i) coins.Create();
            }),
            0);
  EXPECT_EQ(coins.capacity, 4);
  EXPECT_EQ(coins.count, 4);
}

TEST_F(PoolTest, RefusedRequestsLeaveThePoolIntact) {
  Node& returned = probes().Create();
  probes().Create();
  returned.Dispose();
  EXPECT_THAT([&] { returned.Dispose(false); }, test::ThrowsText("\"Probe\" is not handed out"));
  // A negative index, the position of the idle clone, and one past the end of the array.
  for (int i : {-1, 1, 9}) EXPECT_THROW(probes().Dispose(i), std::logic_error);
  EXPECT_THROW(probes().Create<Coin>([](Coin&) {}), std::bad_cast);
  // The element was already picked when its preparation threw, and it must go back to being idle:
  // one probe stays out.
  EXPECT_THROW(probes().Create<Probe>([](Probe&) { throw std::runtime_error("no"); }), std::runtime_error);
  ExpectProbesOut(1);
}

TEST_F(PoolTest, HooksMayHandOutAndReturnElements) {
  const Probe::Action dispose = [](Probe& probe) { probe.Dispose(); };
  const Probe::Action another = [](Probe&) { probes().Create(); };
  const struct {
    // In the last case the create hook returns the element, and its dispose hook takes one again,
    // which leaves one out. The pool must not go on to activate or subscribe an element that its
    // own hook has returned.
    const char* name;
    Probe::Action onCreate, onDispose;
    int out;
  } cases[] = {
      {"returns itself", dispose, nullptr, 0},
      {"takes another", another, nullptr, 2},
      {"returns itself and is taken again", dispose, another, 1},
  };
  for (const auto& row : cases) {
    for (bool reused : {false, true}) {
      SCOPED_TRACE(testing::Message() << row.name << (reused ? ", reused" : ", fresh"));
      // Pools and the static actions keep their state, so a process of its own lets each
      // combination start afresh.
      test::InChildProcess([&] {
        // Leaves an idle clone behind, so that the request under test reuses it instead of making
        // a new one.
        if (reused) probes().Create().Dispose();
        Probe::onCreate = row.onCreate;
        Probe::onDispose = row.onDispose;
        probes().Create();
        ExpectProbesOut(row.out);
      });
    }
  }
}

TEST_F(PoolTest, ClearTakesBackNestedAndUncreatedElementsAndKeepsTrackOfNewOnes) {
  Node& parent = probes().Create();
  // Returning the parent also returns this child, so Clear meets an element that may already be
  // back.
  probes().Create().SetParent(&parent, false);
  // Handed out but never created: it is inactive, yet Clear has to take it back as well.
  EXPECT_FALSE(probes().CreateWithoutEvents().gameObject().activeSelf());
  Probe::onDispose = [](Probe&) { probes().Clear(); };  // while the parent is on its way back
  probes().Clear();
  ExpectProbesOut(0);

  probes().Create();
  Probe::onDispose = [](Probe&) { probes().Create(); };
  probes().Clear();
  // The probe handed out by the dispose hook during Clear is a new request, and it stays out.
  ExpectProbesOut(1);
}

TEST_F(PoolTest, DisposeReturnsPoolableDescendantsExceptRestrictedOnes) {
  Node& chunk = Add<Node>().Create(true);
  Node& group = Add<Node>(&chunk.gameObject()).Create(true);
  Node &coin = PoolsManager::CreateElement<Coin>(), &fixed = PoolsManager::CreateElement<Fixed>();
  Node &first = probes().Create(), &second = probes().Create();
  for (Node* node : {&coin, &fixed, &first, &second}) node->SetParent(&group, false);
  // An inactive element is still handed out and must be returned with the others.
  coin.Deactivate();
  Probe::onDispose = [&second](Probe&) {
    // Returns the second probe and hands it out again while the chunk is still collecting its
    // descendants. It is no longer one of them, so the chunk must not take it back.
    second.Dispose();
    probes().Create();
  };

  chunk.Dispose();
  EXPECT_EQ(coin.GetPool()->count, 0);
  EXPECT_EQ(fixed.GetParent(), &group);
  // The group is not poolable, so it keeps its place and its created state.
  EXPECT_TRUE(group.isCreated);
  EXPECT_THAT(probes().GetActiveElements(), ElementsAre(&second)) << "handed out elsewhere meanwhile";
}

TEST_F(PoolTest, ABaseClassCoversThePoolsOfItsSubclasses) {
  Node& unrelated = probes().Create();
  std::set<std::type_index> drawn;
  // Ten rounds of two draws give twenty elements, enough to make it very likely that both classes
  // appear.
  for (int i = 0; i < 10; ++i) {
    drawn.insert(typeid(PoolsManager::CreateRandomElement<Piece>()));
    drawn.insert(typeid(PoolsManager::CreateRandomElement(NodeType::Of<Piece>())));
  }
  EXPECT_THAT(drawn,
              testing::UnorderedElementsAre(std::type_index(typeid(Coin)), std::type_index(typeid(Ramp))));
  EXPECT_EQ(PoolsManager::GetPoolsActiveElements<Piece>().ToList().size(), 20u);

  PoolsManager::ClearPools<Piece>();
  EXPECT_THAT(PoolsManager::GetPoolsActiveElements<Piece>().ToList(), IsEmpty());
  // Clearing returns the elements but does not destroy them.
  EXPECT_EQ(PoolsManager::GetPoolsElements<Piece>().ToList().size(), 20u);
  EXPECT_EQ(&PoolsManager::GetPoolsRandomActiveElement<Node>(), &unrelated);
}

TEST_F(PoolTest, AWalkCopiesEachPoolOnReachingIt) {
  // Nothing is handed out yet: the walk reads a pool when it gets there, not when it is made.
  auto walk = PoolsManager::GetPoolsActiveElements<Piece>();
  Piece* coin = &PoolsManager::CreateElement<Coin>();
  Piece* ramp = nullptr;
  std::vector<Piece*> seen;
  for (Piece* piece : walk) {
    seen.push_back(piece);
    // The Coin pool was copied when the walk reached it, so this coin is not visited. The ramp
    // below is, because its pool comes later.
    PoolsManager::CreateElement<Coin>();
    if (!ramp) ramp = &PoolsManager::CreateElement<Ramp>();
  }
  EXPECT_THAT(seen, ElementsAre(coin, ramp));
}

TEST_F(PoolTest, OnlyPoolableTemplatesGetAPoolAndOnlyOnePerClass) {
  test::InChildProcess([] {
    // Registered in a child process, so that the clashing template does not reach the checks
    // below.
    AddTemplate<Coin>("Prefabs/Track/Gem");
    EXPECT_THAT(PoolsManager::EnsureInit, test::ThrowsText("\"Gem\" is a second poolable template"));
  });
  EXPECT_FALSE(PoolsManager::HasPool<Piece>());
  EXPECT_THAT([] { PoolsManager::CreateElement(typeid(Node)); },
              test::ThrowsText("Pool of type <b>Velora.Entities.Node</b> is not found."));
}

TEST_F(PoolTest, AWarmCycleAllocatesNothing) {
  const auto cycle = [this] {
    Ramp& ramp = PoolsManager::CreateElement<Ramp>();
    for (int i = 0; i < 8; ++i)
      PoolsManager::CreateElement<Coin>([&](Coin& coin) { coin.SetParent(&ramp, false); });
    ramp.SubscribeChildren();
    ramp.GetPool()->Pause();
    ramp.GetPool()->Resume();
    for (Piece* piece : PoolsManager::GetPoolsActiveElements<Piece>()) piece->SetPositionZ(1);
    for (Coin* coin : PoolsManager::GetPoolActiveElements<Coin>()) coin->SetScale(2);
    harness.Step();
    PoolsManager::GetPoolRandomActiveElement<Coin>().Dispose();
    // The coins still attached to the ramp return with it. If they stayed out, the Coin pool would
    // have to grow in each cycle.
    PoolsManager::ClearPool<Ramp>();
  };
  // The first rounds let the pools and their buffers grow to full size; only the cycle after them
  // is measured.
  for (int i = 0; i < 10; ++i) cycle();
  EXPECT_EQ(test::CountAllocations(cycle), 0);
}

}  // namespace
