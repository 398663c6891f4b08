#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

enum class Inactive { Skip, Include };

// A named node of the scene that owns its components. The scene owns every GameObject.
class GameObject final : public Object {
 public:
  static GameObject& Create(std::string_view name, GameObject* parent = nullptr);
  // A root that stays inactive and hidden from scene searches until Wake, so that a whole tree can be
  // wired up before any callback sees it.
  static GameObject& CreateDormant(std::string_view name);
  void Wake();
  // A new last child on this object's layer.
  GameObject& AddChild(std::string_view name, Vector3 localPosition = {});
  // Removes the object and its descendants at the end of the frame.
  void Destroy();

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return *tag_; }
  // Each tag is kept once for all objects, so that retagging a pooled object allocates nothing.
  void SetTag(std::string_view tag);
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }
  // By names joined with "/"; null when there is none.
  GameObject* FindChild(std::string_view path) const;

  // For a pool taking the object back: expires the handles to everything in this tree.
  void ExpireTreeHandles();

  // On an active object, OnAwake and OnEnable run before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args) {
    static const uint16_t classId = Component::NextClassId();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), classId, OverriddenHooks<T>());
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // T may be a component class, a base of one or an interface it implements.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = component->template As<T>()) return found;
    }
    return nullptr;
  }

  // Throws NullReferenceError when there is none.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent()) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // The searches below cover this object (always) and its descendants, depth first. Inactive::Skip leaves
  // out the branches that are switched off.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* found = GetComponent<T>()) return found;
    for (Transform* child : transform_.children()) {
      if (!child->gameObject().IsSearched(inactive)) continue;
      if (T* found = child->gameObject().GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  // Allocates nothing. `visit` must not reparent objects of this tree: take a snapshot for that.
  template <class T, class Visitor>
  void ForEachInChildren(Inactive inactive, Visitor&& visit) const {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (T* found = components_[i]->template As<T>()) visit(*found);
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
      const GameObject& child = transform_.children()[i]->gameObject();
      if (child.IsSearched(inactive)) child.ForEachInChildren<T>(inactive, visit);
    }
  }

  // Appends to `found`, which a caller on the per-frame path keeps for reuse (see Scratch).
  template <class T>
  void GetComponentsInChildren(Inactive inactive, std::vector<T*>& found) const {
    ForEachInChildren<T>(inactive, [&found](T& component) { found.push_back(&component); });
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    GetComponentsInChildren(inactive, found);
    return found;
  }

 private:
  friend class Scene;
  friend class Transform;

  explicit GameObject(std::string_view name);

  template <class T>
  static constexpr uint8_t OverriddenHooks() {
    // A member that is not overridden still has Component's own pointer type.
    using Inherited = void (Component::*)();
    constexpr bool start = requires { requires std::same_as<decltype(&T::OnFirstFrame), Inherited>; };
    constexpr bool frame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool late = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    constexpr bool moved = requires { requires std::same_as<decltype(&T::OnTransformChanged), Inherited>; };
    return (start ? 0 : Component::kStart) | (frame ? 0 : Component::kFrame) |
           (late ? 0 : Component::kLateFrame) | (moved ? 0 : Component::kTransformChanged);
  }

  bool IsSearched(Inactive inactive) const { return activeSelf_ || inactive == Inactive::Include; }
  void Attach(std::unique_ptr<Component> component, uint16_t classId, uint8_t hooks);
  void RefreshActive();
  void CollectActiveChanges(std::vector<Component*>& changed);
  void NotifyTransformChanged();
  void NotifyHierarchyChanged();
  void RunDestroyCallbacks();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name_;
  const std::string* tag_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  uint8_t hooks_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;
  bool doomed_ = false;
};

}  // namespace engine
