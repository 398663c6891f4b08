/*
 * Holds images as 8-bit pixels, bottom row first, and edits, encodes and measures them. Each edit
 * takes a new number from one counter that all textures share, so a revision seen earlier tells
 * whether an image has changed since. A render texture keeps no pixels here; its ReadPixels
 * fetches them from the back-end into a plain texture.
 */
#include "engine/render/texture.h"

#include <png.h>

#include <stdexcept>

#include "engine/render/backend.h"

namespace engine {
namespace {

uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

// The comparison is false for NaN as well as for negative values, so neither reaches the cast. The
// 0.5 rounds to nearest: a channel of 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float channel) {
  return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Rgba color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Texture::Texture(int width, int height, WithoutPixels)
    : width_(width), height_(height), revision_(NextRevision()) {
  if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
}

Texture::Texture(int width, int height, Rgba fill) : Texture(width, height, WithoutPixels{}) {
  // The delegated constructor has already thrown for sizes below 1, so no negative number is
  // converted to size_t here.
  pixels_.assign(static_cast<size_t>(width) * height, Pixel::From(fill));
}

std::shared_ptr<Texture> Texture::Paint(int width, int height, const std::function<Rgba(Vector2)>& paint) {
  auto texture = std::make_shared<Texture>(width, height);
  Pixel* pixel = texture->pixels_.data();
  const auto across = static_cast<float>(width), down = static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    // Samples lie at pixel centres: four rows give v = 0.125, 0.375, 0.625 and 0.875.
    const float v = (static_cast<float>(y) + 0.5f) / down;
    for (int x = 0; x < width; ++x)
      *pixel++ = Pixel::From(paint({(static_cast<float>(x) + 0.5f) / across, v}));
  }
  return texture;
}

Rgba Texture::GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)].ToRgba(); }

void Texture::SetPixel(int x, int y, Rgba color) {
  pixels_[IndexOf(x, y)] = Pixel::From(color);
  revision_ = NextRevision();
}

void Texture::SetPixels(std::vector<Pixel> pixels) {
  if (pixels.size() != pixels_.size())
    throw std::invalid_argument("The pixels do not fit texture \"" + name + '"');
  pixels_ = std::move(pixels);
  revision_ = NextRevision();
}

std::string Texture::EncodePng() const {
  if (pixels_.empty()) throw std::logic_error("Texture \"" + name + "\" has no pixels to encode");
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA};
  // This is an upper bound. The write replaces it with the real length, to which the string is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  // A negative stride tells libpng that the buffer starts with the bottom row. A PNG stores the
  // top row first, so a positive one would turn the picture upside down.
  const int bottomUpStride = -width_ * static_cast<int>(sizeof(Pixel));
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), bottomUpStride, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

size_t Texture::IndexOf(int x, int y) const {
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("Texture \"" + name + "\" has no such pixel");
  }
  return static_cast<size_t>(y) * width_ + x;
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
  auto copy = std::make_shared<Texture>(width(), height(), background_);
  if (RenderBackend::current) copy->SetPixels(RenderBackend::current->ReadPixels(*this));
  return copy;
}

Vector2 Sprite::nativeSize() const {
  return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                 : Vector2{};
}

Bounds Sprite::bounds() const {
  const Vector2 size = nativeSize() / pixelsPerUnit;
  return {{}, {size.x, size.y, 0}};
}

}  // namespace engine
