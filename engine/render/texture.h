#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {

// A colour of 8-bit channels; alpha is not premultiplied.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Rgba color);
  Rgba ToRgba() const { return Rgba{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
  bool operator==(const Pixel&) const = default;
};

// An image. Pixel (0, 0) and uv (0, 0) are the bottom-left corner.
class Texture : public Asset {
 public:
  // A size below one pixel throws std::invalid_argument.
  Texture(int width, int height, Rgba fill = Rgba::White());
  // `paint` gets the uv of each pixel's centre.
  static std::shared_ptr<Texture> Paint(int width, int height, const std::function<Rgba(Vector2 uv)>& paint);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bottom row first. Empty for a render texture.
  const std::vector<Pixel>& pixels() const { return pixels_; }
  // Changes with every edit; textures with equal revisions have equal pixels.
  uint64_t revision() const { return revision_; }

  // Outside the image these throw std::out_of_range.
  Rgba GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba color);
  // All of them; any other count throws std::invalid_argument.
  void SetPixels(std::vector<Pixel> pixels);
  // The bytes of a PNG file. Throws for a render texture: read its pixels first.
  std::string EncodePng() const;

  bool smooth = true;   // else the nearest pixel
  bool repeat = false;  // else clamped to the edge

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels);

 private:
  size_t IndexOf(int x, int y) const;

  int width_, height_;
  std::vector<Pixel> pixels_;
  uint64_t revision_;
};

// What a camera draws into. Its image lives in the back-end, which frees it at the next frame after the
// texture dies; without a back-end it costs no pixels.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24)
      : Texture(width, height, WithoutPixels{}), depthBits_(depthBits) {}

  int depthBits() const { return depthBits_; }
  // How often Camera::Render has drawn into it.
  int renderCount() const { return renderCount_; }
  // A plain texture with the current image. Without a back-end: the last camera's background colour.
  std::shared_ptr<Texture> ReadPixels() const;

 private:
  friend class Camera;

  int depthBits_;
  int renderCount_ = 0;
  Rgba background_ = Rgba::Clear();
};

// A whole texture as a 2D picture, centred on its object.
class Sprite : public Asset {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> picture, Vector4 nineSliceBorder = {})
      : texture(std::move(picture)), border(nineSliceBorder) {}

  // In pixels; zero without a texture.
  Vector2 nativeSize() const;
  // In world units.
  Bounds bounds() const;

  std::shared_ptr<Texture> texture;
  Vector4 border;  // left, bottom, right, top: the pixels that a sliced image does not stretch
  float pixelsPerUnit = 100;
};

}  // namespace engine
