#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Templates: recipes that build an object tree, registered under resource paths ("Prefabs/..."). Each has
// one reference object, built on first use and never active, for type queries and template fields. A clone
// is made by running the recipe again, so a recipe must not depend on game state or draw random numbers.
class Templates {
 public:
  // `root` is dormant while the recipe runs: no callback sees a half-built tree.
  using Recipe = std::function<void(GameObject& root)>;

  // Replaces whatever the path held.
  static void Register(std::string_view path, Recipe recipe);

  // The T on the root of the reference object; null when there is no such template or it has no T.
  template <class T>
  static T* Load(std::string_view path) {
    GameObject* reference = Reference(path);
    return reference ? reference->GetComponent<T>() : nullptr;
  }

  // The same for every template at `folder` or below it, sorted by path.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (GameObject* reference : References(folder)) {
      if (T* component = reference->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

  // A clone at the scene root, named like the template plus "(Clone)"; its OnAwake and OnEnable callbacks
  // have run. `reference` must come from Load or LoadAll; the answer is its counterpart in the clone.
  template <std::derived_from<Component> T>
  static T& Instantiate(const T& reference) {
    return static_cast<T&>(Clone(reference));
  }

  // The paths of the templates at `folder` or below it, sorted; builds nothing.
  static std::vector<std::string> Paths(std::string_view folder);

  // For recipes: builds another template as the last child of `parent`, under its own name.
  static GameObject& Nest(std::string_view path, GameObject& parent);

 private:
  static GameObject* Reference(std::string_view path);
  static std::vector<GameObject*> References(std::string_view folder);
  static Component& Clone(const Component& reference);
};

}  // namespace engine
