/*
 * Clones templates, adopts nodes that already exist and destroys either kind, keeping instances()
 * in step. Clone and Adopt subscribe the node and append a handle; DestroyElement reverses this
 * and prunes the list.
 */
#include "framework/managers/prefabs_manager.h"

#include "framework/core/events.h"

namespace Velora::Managers {

namespace {

std::string WithoutCloneMarks(std::string name) {
  constexpr std::string_view kMark = "(Clone)";
  // The search resumes at the point of removal, because the following text has moved there.
  // "Hero(Clone)(Clone)" loses a mark at position 4 twice and ends as "Hero".
  for (size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) {
    name.erase(at, kMark.size());
  }
  return name;
}

}  // namespace

void PrefabsManager::StaticInit() {
  Events::ApplicationPaused += &OnApplicationPaused;
  Events::ApplicationResumed += &OnApplicationResumed;
}

std::string PrefabsManager::FullPath(std::string_view path) {
  return std::string(prefabsPath).append("/").append(path);
}

Entities::Node& PrefabsManager::Clone(const Node& reference) {
  EnsureInit();
  Node& clone = engine::Templates::Instantiate(reference);
  // Renamed before Create and Subscribe, so code run by them already sees the cleaned name.
  clone.SetName(WithoutCloneMarks(clone.GetName()));
  clone.Create(true);
  clone.Subscribe();
  clone.HideInHierarchy();
  instances().emplace_back(&clone);
  return clone;
}

void PrefabsManager::Adopt(Node* element) {
  EnsureInit();
  if (!element) return;
  element->Subscribe();
  instances().emplace_back(element);
}

void PrefabsManager::DestroyElement(Node& element) {
  EnsureInit();
  // Unsubscribing and disposing both work on the element, so they come before its game object is
  // destroyed.
  element.Unsubscribe();
  element.Dispose(true);
  element.gameObject().Destroy();
  // Also drops the instances that were destroyed along with a parent.
  std::erase_if(instances(),
                [&element](engine::Handle<Node> entry) { return !entry || entry.get() == &element; });
}

}  // namespace Velora::Managers
