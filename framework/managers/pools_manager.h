/*
 * Gives typed access to object pools: creating elements, picking random ones, listing them and
 * clearing pools. The templates turn T into a type_info or a NodeType, go through the non-template
 * lookups, and keep the resulting address in a function-local static. Element lists come back as a
 * Snapshot or as a lazy sequence driven by PoolsWalk, and both read from copies of the pools' own
 * lists.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/scratch.h"
#include "framework/core/pool.h"
#include "framework/core/static_class.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/lazy_sequence.h"

namespace Velora::Managers {

// A class as a value, which unlike std::type_info also recognises its subclasses.
struct NodeType {
  const std::type_info* info;
  // A plain function pointer, so a NodeType can be copied freely and needs no template parameter
  // where it is used.
  bool (*includes)(Entities::Node&);

  template <class T>
  static NodeType Of() {
    // The type_info serves as the cache key, while the test goes through As<T>, which a node of a
    // class derived from T passes too.
    return {&typeid(T), [](Entities::Node& node) { return node.As<T>() != nullptr; }};
  }
  // Lets a NodeType stand where an exact class is expected, as when CachePoolsCollection asks
  // IsPoolsCollectionCached.
  operator const std::type_info&() const { return *info; }
};

// One pool for each poolable template. "Pool" in a name means the pool of exactly that class; "Pools" and
// "Random" cover its subclasses too. Nothing here allocates once the pools are warm.
class PoolsManager : public StaticClass<PoolsManager> {
  using Node = Entities::Node;
  using ElementList = const std::vector<Node*>& (Pool::*)() const;

  // A copy of a pool's list that can be walked while the pool changes.
  template <class T>
  struct Snapshot : engine::Scratch<T*> {
    Snapshot() = default;
    explicit Snapshot(const std::vector<Node*>& nodes) { Assign(nodes); }
    void Assign(const std::vector<Node*>& nodes) {
      // PoolsWalk assigns to the same Snapshot for pool after pool, so the previous pool's
      // elements must go first.
      this->clear();
      for (Node* node : nodes) this->push_back(node->As<T>());
    }
  };

  // Copies each pool's list on reaching that pool.
  template <class T>
  class PoolsWalk {
   public:
    explicit PoolsWalk(ElementList list) : list_(list) {}
    T* operator()() {
      // A loop and not a single test, because a pool's list may be empty. With lists of 2, 0 and 1
      // elements, the third call finds next_ at 2, copies the empty list, copies the last one and
      // returns its element. The fourth call returns null, and so does each later one, since
      // nothing advances any more.
      for (; next_ == current_.size(); next_ = 0) {
        if (pool_ == GetPools<T>().size()) return nullptr;
        current_.Assign((GetPools<T>()[pool_++]->*list_)());
      }
      return current_[next_++];
    }

   private:
    ElementList list_;
    Snapshot<T> current_;
    // Index of the next pool to copy, one past the pool whose elements are in current_.
    size_t pool_ = 0;
    size_t next_ = 0;
  };

 public:
  // In the order of the templates' paths.
  VELORA_STATIC_FIELD(pools, std::vector<std::unique_ptr<Pool>>)

  template <class T>
  static T& CreateElement() {
    return GetPool<T>().template Create<T>();
  }
  template <class T, std::invocable<T&> PreCreate>
  static T& CreateElement(PreCreate&& preCreate) {
    return GetPool<T>().template Create<T>(preCreate);
  }
  static Node& CreateElement(const std::type_info& type) { return GetPool(type).Create(); }
  template <std::invocable<Node&> PreCreate>
  static Node& CreateElement(const std::type_info& type, PreCreate&& preCreate) {
    return GetPool(type).Create<Node>(preCreate);
  }
  static Node& CreateElementWithoutEvents(const std::type_info& type) {
    return GetPool(type).CreateWithoutEvents();
  }
  static Node& CreateRandomElement(NodeType type) { return Extensions::Random(GetPools(type))->Create(); }
  template <class T>
  static T& CreateRandomElement() {
    return GetRandomPool<T>().template Create<T>();
  }

  // Throws std::out_of_range when there is none.
  static Pool& GetPool(const std::type_info& type);
  template <class T>
  static Pool& GetPool() {
    static Pool* pool = nullptr;
    // The map is searched until a pool is found, then no more for this T. If GetPool throws, the
    // pointer is still null and the next call searches again.
    if (!pool) pool = &GetPool(typeid(T));
    return *pool;
  }
  static bool HasPool(const std::type_info& type);
  template <class T>
  static bool HasPool() {
    return HasPool(typeid(T));
  }

  static const std::vector<Pool*>& GetPools(NodeType type);
  template <class T>
  static const std::vector<Pool*>& GetPools() {
    static const std::vector<Pool*>* collection = nullptr;
    // Points at the vector inside the cache map, so that entry has to stay in place for the rest
    // of the run.
    if (!collection) collection = &GetPools(NodeType::Of<T>());
    return *collection;
  }
  template <class T>
  static Pool& GetRandomPool() {
    // The draw is among pools, so the number of elements a pool holds plays no part in it.
    return *Extensions::Random(GetPools<T>());
  }
  static bool IsPoolsCollectionCached(const std::type_info& type);
  template <class T>
  static bool IsPoolsCollectionCached() {
    return IsPoolsCollectionCached(typeid(T));
  }
  static void CachePoolsCollection(NodeType type);
  template <class T>
  static void CachePoolsCollection() {
    CachePoolsCollection(NodeType::Of<T>());
  }

  // Copies, as vectors of T*.
  template <class T>
  static Snapshot<T> GetPoolElements() {
    return Snapshot<T>(GetPool<T>().GetElements());
  }
  template <class T>
  static Snapshot<T> GetPoolActiveElements() {
    // The pool's own list may change as soon as elements are created, which is why the caller gets
    // a copy.
    return Snapshot<T>(GetPool<T>().GetActiveElements());
  }
  template <class T>
  static T& GetPoolRandomActiveElement() {
    return *Extensions::Random(GetPool<T>().GetActiveElements())->template As<T>();
  }

  // Lazy sequences of T*.
  template <class T>
  static auto GetPoolsElements() {
    // The member pointer decides which list the walk asks each pool for; the active variant
    // differs only in this argument.
    return LazySequence<PoolsWalk<T>>(std::in_place, &Pool::GetElements);
  }
  template <class T>
  static auto GetPoolsActiveElements() {
    return LazySequence<PoolsWalk<T>>(std::in_place, &Pool::GetActiveElements);
  }
  template <class T>
  static T& GetPoolsRandomActiveElement() {
    // The draw is among elements of the matching pools put together: pools with 9 and 1 active
    // elements give ten candidates, not two.
    engine::Scratch<T*> active;
    GetPoolsActiveElements<T>().AppendTo(active);
    return *Extensions::Random(active);
  }

  template <class T>
  static void ClearPool() {
    GetPool<T>().Clear();
  }
  template <class T>
  static void ClearPools() {
    for (Pool* pool : GetPools<T>()) pool->Clear();
  }

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Managers
