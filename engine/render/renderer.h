#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/active_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Something drawn with one material; without one it is white. On the UI layer below a canvas, it is drawn
// with the canvas, in its units and its order, and by no camera.
class Renderer : public ActiveList<Renderer> {
 public:
  // The asset, which all its users share.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  // Also drops the renderer's own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the asset, made on first use and drawn from then on. Never null.
  const std::shared_ptr<Material>& material();
  // The own copy when there is one, else the asset.
  const Material* drawnMaterial() const { return ownsMaterial_ ? ownMaterial_.get() : sharedMaterial_.get(); }

  // In world space.
  Bounds bounds() const;

  PropertyBlock propertyBlock;
  bool castShadows = true;  // recorded only

 protected:
  virtual Bounds LocalBounds() const { return {}; }

 private:
  std::shared_ptr<Material> sharedMaterial_;
  std::shared_ptr<Material> ownMaterial_;  // outlives a change of the asset, to be used again
  bool ownsMaterial_ = false;
};

// What the two kinds of mesh renderer share.
class MeshHolder : public Renderer {
 public:
  explicit MeshHolder(std::shared_ptr<Mesh> sharedMesh = nullptr,
                      std::shared_ptr<Material> material = nullptr)
      : mesh(std::move(sharedMesh)) {
    SetSharedMaterial(std::move(material));
  }

  std::shared_ptr<Mesh> mesh;  // null draws nothing

 protected:
  Bounds LocalBounds() const override { return mesh ? mesh->bounds() : Bounds{}; }
};

class MeshRenderer final : public MeshHolder {
 public:
  using MeshHolder::MeshHolder;
};

// A mesh whose parts follow bones. Without bones it is drawn like a MeshRenderer.
class SkinnedMeshRenderer final : public MeshHolder {
 public:
  // A rigid piece, modelled in the space of its bone.
  struct Part {
    Transform* bone = nullptr;  // of the same template; not a handle, which a return to a pool would expire
    std::shared_ptr<Mesh> mesh;
  };

  using MeshHolder::MeshHolder;

  std::vector<Part> parts;  // drawn besides `mesh`, with the same material and property block
};

// Unlit and blended, in the xy plane.
class SpriteRenderer final : public Renderer {
 public:
  // In local units: the sprite's own until one is set.
  Vector2 size() const;
  void SetSize(Vector2 size);

  std::shared_ptr<Sprite> sprite;
  Rgba color = Rgba::White();
  bool flipX = false;
  bool flipY = false;

 protected:
  Bounds LocalBounds() const override { return {{}, {size().x, size().y, 0}}; }

 private:
  Vector2 size_;
  bool resized_ = false;
};

// Text centred on its object in the xy plane, readable from -z. Unlit and blended.
class TextMesh final : public Renderer {
 public:
  std::string text;
  Rgba color = Rgba::White();
  float lineHeight = 1;  // local units
};

// An unlit, blended strip whose width and colour run from its start to its end.
class StripRenderer : public Renderer {
 public:
  Rgba startColor = Rgba::White();
  Rgba endColor = Rgba::White();
  float startWidth = 1;
  float endWidth = 1;
  bool flat = false;  // lies level like a mark on the ground, instead of facing the camera
};

class LineRenderer final : public StripRenderer {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
};

// The path its object took. The strip starts at the object and ends at the oldest point.
class TrailRenderer final : public ActiveList<TrailRenderer, StripRenderer> {
 public:
  struct Point {
    Vector3 position;  // world space
    double time;
  };

  // Beyond these the oldest points give way.
  static constexpr size_t kMaxPoints = 256;

  // Oldest first.
  const std::vector<Point>& points() const { return points_; }
  void Clear() { points_.clear(); }

  void OnAwake() override;

  float time = 1;  // seconds a point lasts
  float minVertexDistance = 0.1f;

 private:
  void Advance();

  std::vector<Point> points_;
};

}  // namespace engine
