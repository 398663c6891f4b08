#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

// A property name. Only the first use of a name allocates; keep the id to save the look-up as well.
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  int index_ = -1;
};

// Named values, stored inline. On a renderer, they override those of its material.
class PropertyBlock {
 public:
  // One name more throws std::length_error.
  static constexpr int kCapacity = 8;

  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  bool empty() const { return count_ == 0; }
  void Clear() { *this = {}; }

  // Colours, vectors and floats (the x of a vector) share one set of names.
  void SetColor(PropertyId id, Rgba color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
  void SetVector(PropertyId id, Vector4 vector) { FindOrAdd(id).value = vector; }
  void SetFloat(PropertyId id, float value) { SetVector(id, {value}); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

  Rgba GetColor(PropertyId id, Rgba unset = Rgba::Clear()) const;
  Vector4 GetVector(PropertyId id) const;
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  const std::shared_ptr<Texture>& GetTexture(PropertyId id) const;

 private:
  struct Entry {
    PropertyId id;
    Vector4 value;
    std::shared_ptr<Texture> texture;
  };

  const Entry* Find(PropertyId id) const;
  Entry& FindOrAdd(PropertyId id);

  int count_ = 0;
  std::array<Entry, kCapacity> entries_;
};

// How a surface looks. Each value comes from the renderer's property block, else from the material; a colour
// or texture that neither sets counts as white. A pixel is made in these steps:
//
//   1. vertex colour x "_BaseColor" x "_Color" x texture, where the texture is "_MainTex", else "_BaseMap".
//      With any of "_BaseMapR", "_BaseMapG" and "_BaseMapB" set, the vertex colour is a mask instead: its
//      red, green and blue are the weights of those three textures, and the sum stands for the vertex colour.
//   2. Mixed toward the rgb of "_FinalColor" by its alpha (unset: not at all).
//   3. If `lit`: x (ambient by the way the surface faces + the directional light).
//   4. If `fogged`: mixed toward the fog colour by distance.
//
// An opaque material whose "_BaseColor" or "_Color" has an alpha below 1 is drawn as Blend::Alpha.
// As a skybox, a material is a gradient through "_SkyColor", "_HorizonColor" and "_GroundColor"; one that is
// not set takes the fog colour.
class Material : public Asset, public PropertyBlock, public CopyableObject {
 public:
  enum class Blend { Opaque, Alpha, Additive };

  explicit Material(Rgba baseColor = Rgba::White()) { SetMainColor(baseColor); }

  // "_BaseColor".
  Rgba mainColor() const;
  void SetMainColor(Rgba color);

  Blend blend = Blend::Opaque;
  bool lit = true;
  bool fogged = true;
  bool bent = true;  // follows the world bend
  bool doubleSided = false;
};

// Values every material sees. The world bends by moving each vertex in x and y by
// "_WorldBend".xy * max(0, z - "_WorldBendPoint".z)^2. Only vertices move: cut long surfaces every few units
// of z.
class ShaderGlobals {
 public:
  static void SetVector(PropertyId id, Vector4 vector);
  static Vector4 GetVector(PropertyId id);
};

}  // namespace engine
