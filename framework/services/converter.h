#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Velora {

// Textures to PNG files. A "bitmap" is the bytes of such a file; a path names a resource.
class Converter {
 public:
  static std::shared_ptr<engine::Texture> ConvertRenderTexture2Texture2D(
      const engine::RenderTexture& renderTexture);
  static std::shared_ptr<engine::Texture> ConvertRenderTexture2Texture2D(std::string_view path);

  static std::string ConvertTexture2Bitmap(std::string_view texturePath);
  static std::string ConvertRenderTexture2Bitmap(const engine::RenderTexture& renderTexture);
  static std::string ConvertTexture2D2Bitmap(const engine::Texture& texture);
};

}  // namespace Velora
