#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// The one loaded scene. Searches go in creation order and never see dormant trees.
class Scene {
 public:
  // Builds the scene's objects under `root`; they become scene roots and wake up together afterwards.
  using Recipe = void (*)(GameObject& root);

  static void Load(int buildIndex, Recipe recipe);
  static int buildIndex();

  // Among the active objects; null when there is none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  template <class T>
  static std::vector<T*> FindAll(Inactive inactive) {
    std::vector<T*> found;
    for (GameObject* object : Objects(inactive)) {
      for (const auto& component : object->components()) {
        if (T* match = component->template As<T>()) found.push_back(match);
      }
    }
    return found;
  }

  static std::vector<GameObject*> Objects(Inactive inactive);

 private:
  friend class GameObject;
  friend class Loop;

  static GameObject& Add(std::string_view name);
  static void Doom(GameObject& object);
  static void DestroyDoomed();
};

}  // namespace engine
