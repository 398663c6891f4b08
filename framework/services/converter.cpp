/*
 * Turns textures into PNG bytes. A render texture is first read back into a plain texture, and
 * then both kinds go through the same encoding step. The overloads that take a path load the
 * resource first and report a missing one as an error.
 */
#include "framework/services/converter.h"

#include "engine/core/object.h"
#include "framework/core/exceptions.h"

namespace Velora {

using engine::RenderTexture;
using engine::Resources;
using engine::Texture;

std::shared_ptr<Texture> Converter::ConvertRenderTexture2Texture2D(const RenderTexture& renderTexture) {
  return renderTexture.ReadPixels();
}

std::shared_ptr<Texture> Converter::ConvertRenderTexture2Texture2D(std::string_view path) {
  const auto renderTexture = Resources::Load<RenderTexture>(path);
  return ConvertRenderTexture2Texture2D(engine::NotNull(renderTexture.get(), "The render texture"));
}

std::string Converter::ConvertTexture2Bitmap(std::string_view texturePath) {
  const auto texture = Resources::Load<Texture>(texturePath);
  if (!texture)
    throw Exceptions::Exception("Converter can process only <b>RenderTexture</b> or <b>Texture2D</b>.");
  // Gives null for a plain texture, which can be encoded directly; a render texture takes the path
  // with the read-back.
  const auto* renderTexture = dynamic_cast<const RenderTexture*>(texture.get());
  return renderTexture ? ConvertRenderTexture2Bitmap(*renderTexture) : ConvertTexture2D2Bitmap(*texture);
}

std::string Converter::ConvertRenderTexture2Bitmap(const RenderTexture& renderTexture) {
  // The temporary pointer keeps the read-back texture alive until the encoding has returned.
  return ConvertTexture2D2Bitmap(*ConvertRenderTexture2Texture2D(renderTexture));
}

std::string Converter::ConvertTexture2D2Bitmap(const Texture& texture) { return texture.EncodePng(); }

}  // namespace Velora
