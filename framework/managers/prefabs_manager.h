#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "framework/core/static_class.h"
#include "framework/entities/node.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/lazy_sequence.h"

namespace Velora::Managers {

// Makes one-off clones of templates and keeps track of them. Paths are relative to "Prefabs".
class PrefabsManager : public StaticClass<PrefabsManager> {
  using Node = Entities::Node;

 public:
  static constexpr const char* prefabsPath = "Prefabs";

  // The clones and adopted objects, oldest first.
  VELORA_STATIC_FIELD(instances, std::vector<engine::Handle<Node>>)

  // A lazy sequence of the T* templates under each path in turn.
  template <class T = Node>
  static auto GetPrefabs(std::vector<std::string> paths = {""}) {
    EnsureInit();
    return MakeLazySequence([paths = std::move(paths), path = size_t{0}, loaded = std::vector<T*>(),
                             next = size_t{0}]() mutable -> T* {
      for (; next == loaded.size(); next = 0) {
        if (path == paths.size()) return nullptr;
        loaded = engine::Templates::LoadAll<T>(FullPath(paths[path++]));
      }
      return loaded[next++];
    });
  }

  // The clone is created and subscribed, and named like its template.
  template <std::derived_from<Node> T>
  static T& Instantiate(const T& reference) {
    return static_cast<T&>(Clone(reference));
  }
  template <class T>
  static T& Instantiate() {
    const std::vector<T*> references = GetPrefabs<T>().ToList();
    return Instantiate<T>(*Extensions::First(references));
  }
  template <class T>
  static T& Instantiate(std::string_view path) {
    EnsureInit();
    const std::string full = FullPath(path);
    return Instantiate<T>(engine::NotNull(engine::Templates::Load<T>(full), full.c_str()));
  }
  // A lazy sequence of T*: each template is cloned as the walk reaches it.
  template <class T>
  static auto InstantiateAll(std::string_view path) {
    EnsureInit();
    return MakeLazySequence([references = GetPrefabs<T>({std::string(path)})]() mutable -> T* {
      const T* reference = references.Next();
      return reference ? &Instantiate<T>(*reference) : nullptr;
    });
  }

  // Destroys the instances that are Ts.
  template <class T>
  static void ClearPrefabs() {
    for (const engine::Handle<Node> instance : std::vector(instances())) {
      if (instance && instance->As<T>()) DestroyElement(*instance.get());
    }
  }
  static void DestroyElement(Node& element);

  // Hooks for scene tools; the running game has no hierarchy view.
  static void ShowElementsInHierarchy() { EnsureInit(); }
  static void HideElementsInHierarchy() { EnsureInit(); }

  // Subscribes and lists objects of the loaded scene; their own start hooks create them. The answer is null
  // when the scene has no such object.
  class Baked {
   public:
    template <std::derived_from<Node> T>
    static T* Instantiate(T* element) {
      Adopt(element);
      return element;
    }
    // The first T, inactive ones included.
    template <class T>
    static T* Instantiate() {
      const std::vector<T*> found = engine::Scene::FindAll<T>(engine::Inactive::Include);
      return Instantiate<T>(found.empty() ? nullptr : found.front());
    }
    template <class T>
    static T* Instantiate(std::string_view tag) {
      const engine::GameObject* object = engine::Scene::FindWithTag(tag);
      return Instantiate<T>(object ? object->GetComponent<T>() : nullptr);
    }
    template <class T>
    static std::vector<T*> InstantiateAll() {
      std::vector<T*> found = engine::Scene::FindAll<T>(engine::Inactive::Include);
      for (T* element : found) Instantiate<T>(element);
      return found;
    }
  };

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationPaused(bool) {}
  static void OnApplicationResumed() {}

  static std::string FullPath(std::string_view path);
  static Node& Clone(const Node& reference);
  static void Adopt(Node* element);
};

}  // namespace Velora::Managers
