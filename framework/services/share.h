#pragma once

#include <functional>
#include <string_view>

#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora {

// The device's share sheet. A share answers its delegate (which may be null) with Failed at once when the
// network is unreachable, and otherwise when the device replies.
class Share : public StaticClass<Share> {
 public:
  enum class Result { None, Succeed, Failed, Cancelled };
  using ShareDelegate = std::function<void(Result)>;

  static constexpr const char* defaultTextureFilename = "share";
  static constexpr const char* defaultSavedPictureFilename = "share.picture.png";

  VELORA_STATIC_FIELD(shareText, Slot<void(std::string_view text)>)
  VELORA_STATIC_FIELD(sharePicture, Slot<void(std::string_view file)>)
  VELORA_STATIC_FIELD(sharePictureWithText, Slot<void(std::string_view text, std::string_view file)>)
  // Stays until the next share replaces it, so it should hold scene objects by handle.
  VELORA_STATIC_FIELD(delegate, ShareDelegate)

  static bool IsAvailable(const ShareDelegate& callback);

  static void ShareText(std::string_view text, const ShareDelegate& callback);
  static void ShareLink(const ShareDelegate& callback);
  static void ShareTextWithLink(std::string_view text, const ShareDelegate& callback);

  // Writes the texture resource to the picture file in the data folder.
  static void SaveTextureToPicture(std::string_view texturePath);
  static void ShareTexture(std::string_view texturePath, const ShareDelegate& callback);
  static void ShareTexture(const ShareDelegate& callback);
  static void ShareTextureWithText(std::string_view text, std::string_view texturePath,
                                   const ShareDelegate& callback);
  static void ShareTextureWithTextAndLink(std::string_view text, std::string_view texturePath,
                                          const ShareDelegate& callback);
  static void ShareTextureWithTextAndLink(std::string_view text, const ShareDelegate& callback);
  static void ShareTextureWithLink(std::string_view texturePath, const ShareDelegate& callback);

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnShareSucceed() { Answer(Result::Succeed); }
  static void OnShareFailed() { Answer(Result::Failed); }
  static void OnShareCancelled() { Answer(Result::Cancelled); }
  static void Answer(Result result);
  static bool BeginPictureShare(std::string_view texturePath, const ShareDelegate& callback);
};

}  // namespace Velora
