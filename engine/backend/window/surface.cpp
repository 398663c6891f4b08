/*
 * Works out how one renderer looks, taking each colour and texture from its property block where
 * that has one and from its material otherwise. A renderer without a drawn material gets a
 * default-made one, so the lookups need no null checks.
 */
#include "engine/backend/window/surface.h"

namespace engine::window {

Surface Surface::Of(const Renderer& renderer) {
  static const PropertyId kBaseColor("_BaseColor"), kColor("_Color"), kFinalColor("_FinalColor");
  static const PropertyId kMainTex("_MainTex"), kBaseMap("_BaseMap");
  static const PropertyId kMaskedMaps[] = {"_BaseMapR", "_BaseMapG", "_BaseMapB"};
  static const Material kPlain;

  const Material& material = renderer.drawnMaterial() ? *renderer.drawnMaterial() : kPlain;
  const PropertyBlock& block = renderer.propertyBlock;
  const auto color = [&](PropertyId id, Rgba unset) {
    return block.GetColor(id, material.GetColor(id, unset));
  };
  const auto texture = [&](PropertyId id) -> const std::shared_ptr<Texture>& {
    return block.GetTexture(id) ? block.GetTexture(id) : material.GetTexture(id);
  };

  Surface surface{
      .color = color(kBaseColor, Rgba::White()) * color(kColor, Rgba::White()),
      .finalColor = color(kFinalColor, Rgba::Clear()),
      .texture = texture(kMainTex) ? texture(kMainTex) : texture(kBaseMap),
      .maskedTextures = {texture(kMaskedMaps[0]), texture(kMaskedMaps[1]), texture(kMaskedMaps[2])},
      .blend = material.blend,
      .lit = material.lit,
      .fogged = material.fogged,
      .bent = material.bent,
      .doubleSided = material.doubleSided,
  };
  // The product of both colours decides: alpha 1 times alpha 0.5 is 0.5, so an opaque material is
  // blended after all. Other blends stay as the material has them.
  if (surface.blend == Material::Blend::Opaque && surface.color.a < 1) surface.blend = Material::Blend::Alpha;
  return surface;
}

}  // namespace engine::window
