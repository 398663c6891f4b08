/*
 * Runs an entity's life cycle: Create switches the object on, Dispose switches it off and hands a
 * pooled node back to its pool. The isCreated flag makes a second Create, or a second Dispose with
 * its action, do nothing. Pause and Resume spread to the active descendants.
 */
#include "framework/entities/node.h"

#include "framework/core/pool.h"
#include "framework/states/state_binding.h"

namespace Velora::Entities {

using engine::Inactive;

namespace {

void SetActiveTreeLayer(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::Transform* child : object.transform().children()) {
    if (child->gameObject().activeSelf()) SetActiveTreeLayer(child->gameObject(), layer);
  }
}

}  // namespace

Node& Node::Create(bool action) {
  if (isCreated) return *this;
  // Set before Activate and OnCreate, so a nested Create from either returns at once.
  isCreated = true;
  Activate();
  if (action) {
    // Runs before OnCreate, so a velocity set there survives.
    ResetVelocity();
    OnCreate();
  }
  return *this;
}

void Node::Dispose(bool action) {
  // Without the action, a node not yet created gets through; OnFirstFrame relies on this to put it
  // away.
  if (!isCreated && action) return;
  isCreated = false;
  if (IsRemovePoolablesNeeded()) RemovePoolables();
  Deactivate();
  // The node goes back before OnDispose runs, so the hook must not count on still owning it.
  if (isPooled) engine::NotNull(pool, "The pool of a pooled node").Dispose(poolIndex);
  if (action) OnDispose();
}

void Node::RemovePoolables() {
  ForEachOther<Node>(Inactive::Include, [this](Node& node) {
    if (!node.As<IPoolable>() || node.IsRemovePoolableRestricted()) return;
    // An earlier node's OnDispose may have returned this one and handed it out elsewhere.
    if (node.transform().IsChildOf(transform())) node.Dispose(true);
  });
}

void Node::OnFirstFrame() {
  if (!isCreated && disableOnStart) {
    Dispose(false);
  } else {
    Create(true);
  }
}

void Node::SetPool(Pool* owner) {
  SetPooled(true);
  pool = owner;
}

void Node::Subscribe() {
  Attributes::SubscribeToGlobalStateAttribute::Subscribe(this);
  Attributes::SubscribeToUIStateAttribute::Subscribe(this);
}

void Node::Unsubscribe() {
  Attributes::SubscribeToGlobalStateAttribute::Unsubscribe(this);
  Attributes::SubscribeToUIStateAttribute::Unsubscribe(this);
}

void Node::Pause() {
  // Deeper nodes are reached directly and again through their parents; the flag ends the repeated
  // visits.
  if (isPaused) return;
  isPaused = true;
  PauseTweens();
  ForEachOther<Node>(Inactive::Skip, [](Node& node) { node.Pause(); });
}

void Node::Resume() {
  if (!isPaused) return;
  isPaused = false;
  ResumeTweens();
  ForEachOther<Node>(Inactive::Skip, [](Node& node) { node.Resume(); });
}

void Node::SetLayerRecursive(int layerIndex) { SetActiveTreeLayer(gameObject(), layerIndex); }

Node* Node::GetParent() const {
  // Looks at the direct parent alone: without a Node there the result is null, even if one sits
  // higher up.
  const engine::GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<Node>() : nullptr;
}

void Node::SetParent(Node* parent, bool position) {
  transform().SetParent(parent ? &parent->transform() : nullptr, position);
}

}  // namespace Velora::Entities
