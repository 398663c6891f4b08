/*
 * Owns the game objects in creation order and builds, searches and destroys them. Load builds a
 * scene under a dormant holder, detaches the roots and then wakes their components together.
 * Destruction has two stages: Doom queues an object, and DestroyDoomed later runs the callbacks,
 * unlinks it and deletes it with its descendants.
 */
#include "engine/core/scene.h"

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct SceneState {
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> doomed;
  int buildIndex = 0;
};

template <class Predicate>
GameObject* FindActive(Predicate matches) {
  for (const auto& object : Immortal<SceneState>().objects) {
    if (object->activeInHierarchy() && matches(*object)) return object.get();
  }
  return nullptr;
}

template <class Flag>
bool SelfOrAncestorHas(const GameObject* object, Flag flag) {
  while (object && !(object->*flag)) object = object->parent();
  return object != nullptr;
}

}  // namespace

void Scene::Load(int buildIndex, Recipe recipe) {
  Immortal<SceneState>().buildIndex = buildIndex;
  if (!recipe) return;
  GameObject& holder = GameObject::CreateDormant("scene");
  recipe(holder);

  std::vector<Component*> woken;
  while (!holder.transform().children().empty()) {
    GameObject& root = holder.transform().children().front()->gameObject();
    // Keeps the refresh inside SetParent from waking this root before the others are detached.
    root.dormant_ = true;
    root.transform().SetParent(nullptr, false);
    root.dormant_ = false;
    root.CollectActiveChanges(woken);
  }
  // Runs after the last root has moved, so a waking component finds the whole scene in place.
  for (Component* component : woken) component->Refresh();
  holder.Destroy();
}

int Scene::buildIndex() { return Immortal<SceneState>().buildIndex; }

GameObject* Scene::Find(std::string_view name) {
  return FindActive([name](const GameObject& object) { return object.name() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag) {
  return FindActive([tag](const GameObject& object) { return object.tag() == tag; });
}

std::vector<GameObject*> Scene::Objects(Inactive inactive) {
  std::vector<GameObject*> found;
  for (const auto& object : Immortal<SceneState>().objects) {
    if (object->activeInHierarchy() ||
        (inactive == Inactive::Include && !SelfOrAncestorHas(object.get(), &GameObject::dormant_))) {
      found.push_back(object.get());
    }
  }
  return found;
}

GameObject& Scene::Add(std::string_view name) {
  return *Immortal<SceneState>().objects.emplace_back(new GameObject(name));
}

void Scene::Doom(GameObject& object) {
  // The flag makes a second call for the same object do nothing.
  if (!std::exchange(object.doomed_, true)) Immortal<SceneState>().doomed.push_back(&object);
}

void Scene::DestroyDoomed() {
  auto& scene = Immortal<SceneState>();
  if (scene.doomed.empty()) return;
  // The callbacks may doom further objects, so the list can grow while it is walked.
  for (size_t i = 0; i < scene.doomed.size(); ++i) {
    // Refers to the object, not the list entry, which moves if a callback makes the list grow.
    GameObject& object = *scene.doomed[i];
    object.dormant_ = true;
    object.RefreshActive();
    object.RunDestroyCallbacks();
  }
  // A surviving parent would otherwise keep a dangling child pointer.
  for (GameObject* object : scene.doomed) object->transform().SetParent(nullptr, false);
  scene.doomed.clear();

  std::vector<std::unique_ptr<GameObject>> dead;
  for (auto& object : scene.objects) {
    // Children of a doomed object go too, though they were never queued themselves.
    if (SelfOrAncestorHas(object.get(), &GameObject::doomed_)) dead.push_back(std::move(object));
  }
  std::erase(scene.objects, nullptr);
  // Components go first, while every object they may look at from a destructor still exists.
  for (const auto& object : dead) {
    while (!object->components_.empty()) {
      // The component is popped before it is destroyed, so its destructor no longer finds it in
      // the object's list.
      const std::unique_ptr<Component> last = std::move(object->components_.back());
      object->components_.pop_back();
    }
  }
}

}  // namespace engine
