/*
 * Builds the pools and answers lookups by exact class or by class with subclasses. StaticInit
 * fills pools() and the exact-class index; the wider collections are built from pools() on first
 * request and then kept.
 */
#include "framework/managers/pools_manager.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/type_name.h"
#include "framework/managers/prefabs_manager.h"

namespace Velora::Managers {

namespace {

// Non-owning pointers: pools() holds the unique_ptrs, so a Pool keeps its address when that vector
// grows.
std::unordered_map<std::type_index, Pool*> poolsByTypes;
// Entries are never changed or removed: callers keep references to them.
std::unordered_map<std::type_index, std::vector<Pool*>> poolsCollectionsByTypes;

}  // namespace

void PoolsManager::StaticInit() {
  for (Node* reference : engine::Templates::LoadAll<Node>(PrefabsManager::prefabsPath)) {
    if (!reference->As<Entities::IPoolable>()) continue;
    const std::type_info& type = typeid(*reference);
    // HasPool calls EnsureInit while StaticInit is still running, so that call has to return
    // during initialisation.
    if (HasPool(type)) {
      throw std::invalid_argument("Template \"" + reference->GetName() +
                                  "\" is a second poolable template of " + engine::FullName(type));
    }
    pools().push_back(std::make_unique<Pool>(*reference));
    poolsByTypes.emplace(type, pools().back().get());
  }
}

Pool& PoolsManager::GetPool(const std::type_info& type) {
  EnsureInit();
  const auto found = poolsByTypes.find(type);
  if (found == poolsByTypes.end()) {
    throw std::out_of_range("Pool of type <b>" + engine::FullName(type) + "</b> is not found.");
  }
  return *found->second;
}

bool PoolsManager::HasPool(const std::type_info& type) {
  EnsureInit();
  return poolsByTypes.contains(type);
}

const std::vector<Pool*>& PoolsManager::GetPools(NodeType type) {
  CachePoolsCollection(type);
  return poolsCollectionsByTypes.at(*type.info);
}

bool PoolsManager::IsPoolsCollectionCached(const std::type_info& type) {
  EnsureInit();
  return poolsCollectionsByTypes.contains(type);
}

void PoolsManager::CachePoolsCollection(NodeType type) {
  if (IsPoolsCollectionCached(type)) return;
  // operator[] makes the entry even when no pool matches, so an empty answer is cached as well and
  // at() in GetPools finds it. The reference handed out survives later insertions, because
  // unordered_map does not move its elements on rehashing.
  std::vector<Pool*>& collection = poolsCollectionsByTypes[*type.info];
  for (const auto& pool : pools()) {
    if (type.includes(pool->GetReference())) collection.push_back(pool.get());
  }
}

}  // namespace Velora::Managers
