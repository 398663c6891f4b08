/*
 * Builds scene objects, works out which of them are active, and passes changes on to their
 * components. An object is active when its own flag is set, it is not dormant and its parent, if
 * it has one, is active. Create, Wake and SetActive end in RefreshActive, which recomputes this
 * down the tree and then refreshes the components of the objects that changed. Attach collects the
 * hook bits of an object's components in one mask, which spares transform notifications nobody
 * overrides.
 */
#include "engine/core/game_object.h"

#include "engine/core/interned.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/scratch.h"
#include "engine/core/type_name.h"

namespace engine {

GameObject& GameObject::Create(std::string_view name, GameObject* parent) {
  GameObject& object = Scene::Add(name);
  // RefreshActive reads the parent, so the link comes first: under an inactive parent the new
  // object stays inactive.
  if (parent) object.transform_.SetParent(&parent->transform_, false);
  object.RefreshActive();
  return object;
}

GameObject::GameObject(std::string_view name) : name_(name), transform_(*this) {
  // The lookup runs once, and later objects only copy the pointer.
  static const std::string& untagged = Interned("Untagged");
  tag_ = &untagged;
}

void GameObject::SetTag(std::string_view tag) { tag_ = &Interned(tag); }

GameObject& GameObject::CreateDormant(std::string_view name) {
  GameObject& object = Scene::Add(name);
  object.dormant_ = true;
  return object;
}

void GameObject::Wake() {
  dormant_ = false;
  RefreshActive();
}

GameObject& GameObject::AddChild(std::string_view name, Vector3 localPosition) {
  GameObject& child = Create(name, this);
  // The child was just made and has no components to tell, so the layer is written without going
  // through SetLayer.
  child.layer_ = layer_;
  child.transform_.SetLocalPosition(localPosition);
  return child;
}

void GameObject::Destroy() { Scene::Doom(*this); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount)
    throw std::out_of_range("There is no layer " + std::to_string(layer));
  if (layer == layer_) return;
  layer_ = layer;
  for (const auto& component : components_) component->OnHierarchyChanged();
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : transform_.children()) {
    GameObject& object = child->gameObject();
    // Only the first child with a matching name is followed: for "A/B" with two children named A,
    // B is looked for under the first alone. Without a slash the substring is the whole path.
    if (object.name_ != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

void GameObject::ExpireTreeHandles() {
  ExpireHandles();
  transform_.ExpireHandles();
  for (const auto& component : components_) component->ExpireHandles();
  for (Transform* child : transform_.children()) child->gameObject().ExpireTreeHandles();
}

void GameObject::Attach(std::unique_ptr<Component> component, uint16_t classId, uint8_t hooks) {
  component->gameObject_ = this;
  component->transform_ = &transform_;
  component->classId_ = classId;
  component->hooks_ = hooks;
  hooks_ |= hooks;
  components_.push_back(std::move(component));
  // Refresh may run callbacks, so the owner, transform, class id and hooks are set before it. The
  // local pointer is empty after the move, hence back().
  components_.back()->Refresh();
}

void GameObject::RefreshActive() {
  // The whole tree changes state before the first callback, which may then change it again.
  Scratch<Component*> changed;
  CollectActiveChanges(changed);
  if (changed.empty()) return;
  if (!activeInHierarchy_) Routines::CancelOrphans();
  for (Component* component : changed) component->Refresh();
}

void GameObject::CollectActiveChanges(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !dormant_ && (!parent() || parent()->activeInHierarchy_);
  // An object whose state stays the same ends the walk, because nothing its descendants depend on
  // has changed. The new state is stored before the children are visited, since they read it
  // through parent().
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Transform* child : transform_.children()) child->gameObject().CollectActiveChanges(changed);
}

void GameObject::NotifyTransformChanged() {
  if (!(hooks_ & Component::kTransformChanged)) return;
  for (const auto& component : components_) component->OnTransformChanged();
}

void GameObject::NotifyHierarchyChanged() {
  for (const auto& component : components_) component->OnHierarchyChanged();
  for (Transform* child : transform_.children()) child->gameObject().NotifyHierarchyChanged();
}

void GameObject::RunDestroyCallbacks() {
  for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
    // Clearing the flag before the call means OnDestroy cannot run twice for one awakening, and
    // components that are not awake are skipped.
    if (std::exchange(component->awake_, false)) Guarded([component] { component->OnDestroy(); });
  }
}

void GameObject::ThrowMissing(const std::type_info& type) const {
  throw NullReferenceError("There is no " + SimpleName(type) + " on the object '" + name_ + "'");
}

}  // namespace engine
