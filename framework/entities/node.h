#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scratch.h"
#include "engine/physics/rigid_body.h"
#include "framework/entities/tweener.h"

namespace engine {
class Material;
class RenderTexture;
class Sprite;
class Texture;
}  // namespace engine

namespace Velora {
class Pool;
}

namespace Velora::Entities {

class ISubscribable {
 public:
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

 protected:
  ~ISubscribable() = default;
};

// Marks a Node class whose template gets a pool at start-up.
class IPoolable {};

// The base of every entity. A node is either created (active) or disposed (inactive, and back in its pool if
// it has one). Defined in node.cpp, node_physics.cpp (rigid body) and node_visuals.cpp (materials, sprites,
// sizes, trails).
class Node : public Tweener, public ISubscribable {
 public:
  // Does nothing to a created node. With `action`, zeroes the velocities and runs OnCreate.
  Node& Create(bool action);
  // With `action`, does nothing to a disposed node and ends with OnDispose.
  void Dispose(bool action = true);
  // Disposes the poolable nodes below this one, which sends them back to their pools.
  void RemovePoolables();

  virtual void Activate() { gameObject().SetActive(true); }
  virtual void Deactivate() { gameObject().SetActive(false); }
  virtual void OnCreate() {}
  virtual void OnDispose() {}
  // The start hook: creates the node, or disposes one that is `disableOnStart` and not created yet.
  void OnFirstFrame() override;
  void OnEnable() override { isPaused = false; }

  virtual int GetPoolStartElementsCount() const { return 0; }
  virtual bool IsRemovePoolablesNeeded() const { return true; }
  virtual bool IsRemovePoolableRestricted() const { return false; }
  void SetPoolIndex(int index) { poolIndex = index; }
  void SetPooled(bool pooled) { isPooled = pooled; }
  void SetPool(Pool* owner);
  int GetPoolIndex() const { return poolIndex; }
  Pool* GetPool() const { return pool; }

  // Binds the state-bound methods; subclasses add their bus handlers. Called by whoever makes or adopts the
  // node, never by the start hook.
  void Subscribe() override;
  void Unsubscribe() override;
  // These reach the inactive descendants too.
  void SubscribeChildren() { SubscribeChildrenOfType<Node>(); }
  void UnsubscribeChildren() { UnsubscribeChildrenOfType<Node>(); }
  template <class T>
  void SubscribeChildrenOfType() {
    ForEachOther<T>(engine::Inactive::Include, [](T& child) { child.Subscribe(); });
  }
  template <class T>
  void UnsubscribeChildrenOfType() {
    ForEachOther<T>(engine::Inactive::Include, [](T& child) { child.Unsubscribe(); });
  }

  // The node's tweens, then the active nodes below it. An override can be reached again while the node is
  // already in that state.
  virtual void Pause();
  virtual void Resume();

  const std::string& GetName() const { return gameObject().name(); }
  void SetName(std::string_view name) { gameObject().SetName(name); }
  void SetLayer(int layerIndex) { gameObject().SetLayer(layerIndex); }
  // Skips the inactive branches.
  void SetLayerRecursive(int layerIndex);
  Node* GetParent() const;
  // Null is the scene root. `position` keeps the world pose instead of the local values.
  virtual void SetParent(Node* parent, bool position);

  // These need a camera.
  void SetField(float value);
  float GetField() const;
  void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture);

  // On the sprite renderer and the image.
  void SetMaterial(std::string_view name);
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  // Ignores null and the "white-square" placeholder. A simple image takes the sprite's size.
  void SetSprite(std::string_view path);
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
  // On the mesh renderer, or else the skinned one. Null, or a path without a texture, clears it.
  void SetTexture(std::string_view path);
  void SetTexture(const std::shared_ptr<engine::Texture>& texture);
  // Without these a literal null would also match the string forms.
  void SetMaterial(std::nullptr_t) { SetMaterial(std::shared_ptr<engine::Material>()); }
  void SetSprite(std::nullptr_t) {}
  void SetTexture(std::nullptr_t) { SetTexture(std::shared_ptr<engine::Texture>()); }

  // These need a mesh renderer.
  void EnableShadow();
  void DisableShadow();
  void SetVisible(bool visible);
  virtual Vector3 GetSize() const;

  // Of the sprite, or else the UI rectangle; 0 without either.
  float GetWidth() const;
  float GetHeight() const;
  float GetWidthScaled() const { return GetWidth() * GetScaleX(); }
  float GetHeightScaled() const { return GetHeight() * GetScaleY(); }
  void SetSize(float width, float height);
  void SetWidth(float width);
  void SetHeight(float height);

  void EnableTrail(bool clear);
  void DisableTrail();
  void ClearTrail();

  // Of the 3D body, or else the 2D one; zero without either.
  Vector3 GetVelocity() const;
  float GetVelocityX() const { return GetVelocity().x; }
  float GetVelocityY() const { return GetVelocity().y; }
  float GetVelocityZ() const { return GetVelocity().z; }
  void SetVelocity(Vector3 velocity);
  void SetVelocity(float x, float y, float z = 0) { SetVelocity(Vector3{x, y, z}); }
  void SetVelocityX(float x) { SetVelocity(x, GetVelocityY(), GetVelocityZ()); }
  void SetVelocityY(float y) { SetVelocity(GetVelocityX(), y, GetVelocityZ()); }
  void SetVelocityZ(float z) { SetVelocity(GetVelocityX(), GetVelocityY(), z); }
  Vector3 GetAngularVelocity() const;
  float GetAngularVelocityX() const { return GetAngularVelocity().x; }
  float GetAngularVelocityY() const { return GetAngularVelocity().y; }
  float GetAngularVelocityZ() const { return GetAngularVelocity().z; }
  // The one-number form is for the 2D body, all others for the 3D body.
  void SetAngularVelocity(float speed);
  void SetAngularVelocity(Vector3 velocity);
  void SetAngularVelocity(float x, float y, float z = 0) { SetAngularVelocity(Vector3{x, y, z}); }
  void SetAngularVelocityX(float x) { SetAngularVelocity(x, GetAngularVelocityY(), GetAngularVelocityZ()); }
  void SetAngularVelocityY(float y) { SetAngularVelocity(GetAngularVelocityX(), y, GetAngularVelocityZ()); }
  void SetAngularVelocityZ(float z) { SetAngularVelocity(GetAngularVelocityX(), GetAngularVelocityY(), z); }
  void ResetVelocity();

  // These need a 3D body.
  void SetForce(float x, float y, float z);
  void SetTorque(float x, float y, float z);
  void SetExplosionForce(Vector3 position, float radius, float power);
  bool GetGravity() const;
  void SetGravity(bool state);

  // The getters need a 2D body; the setters do nothing without one.
  engine::RigidBody2D::BodyType GetBodyType() const;
  void SetBodyType(engine::RigidBody2D::BodyType type);
  float GetGravityScale() const;
  void SetGravityScale(float scale);

  bool GetKinematic() const;
  void SetKinematic(bool state);
  bool GetSimulate() const;
  void SetSimulate(bool state);
  void DisableSimulations() { SetSimulate(false); }
  void EnableSimulations() { SetSimulate(true); }

  bool disableOnStart = false;
  bool isCreated = false;
  bool isPaused = false;
  bool isPooled = false;
  int poolIndex = 0;
  Pool* pool = nullptr;

 private:
  // Every T in this object's tree but the node itself, from a snapshot: `visit` may change the tree.
  template <class T, class Visitor>
  void ForEachOther(engine::Inactive inactive, Visitor visit) {
    engine::Scratch<T*> found;
    gameObject().GetComponentsInChildren<T>(inactive, found);
    const T* self = As<T>();
    for (T* component : found) {
      if (component != self) visit(*component);
    }
  }
};

}  // namespace Velora::Entities
