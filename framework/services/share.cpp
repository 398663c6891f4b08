/*
 * Sends text and pictures to the device's share sheet through native slots. A share first checks
 * the network, then stores its callback as the one pending delegate, then calls the slot; the
 * device's answer comes back as one of three events, which Answer passes to that delegate.
 * Pictures are first converted and written to a data file, and the slot receives the file's name.
 * The link variants only build the text and hand over to the plain ones.
 */
#include "framework/services/share.h"

#include "framework/core/events.h"
#include "framework/services/converter.h"
#include "framework/services/internal.h"
#include "framework/services/internet.h"
#include "framework/services/validated_call.h"

namespace Velora {
namespace {

std::string StoreLink() { return Internal::GetStoreLink().value_or(""); }

// Puts the link on a line of its own: "Play" becomes "Play", a line break, then the link.
std::string WithLink(std::string_view text) { return std::string(text) + '\n' + StoreLink(); }

}  // namespace

void Share::StaticInit() {
  Events::ShareSucceed += &OnShareSucceed;
  Events::ShareFailed += &OnShareFailed;
  Events::ShareCancelled += &OnShareCancelled;
}

void Share::Answer(Result result) {
  // A copy, because the delegate may start the share that replaces it.
  if (const ShareDelegate pending = delegate()) pending(result);
}

// More than a query: when the network is unreachable it also answers the callback with Failed. It
// calls the argument and not the stored delegate, so an earlier share still waiting keeps its own.
bool Share::IsAvailable(const ShareDelegate& callback) {
  EnsureInit();
  if (Internet::IsReachable()) return true;
  if (callback) callback(Result::Failed);
  return false;
}

void Share::ShareText(std::string_view text, const ShareDelegate& callback) {
  if (!IsAvailable(callback)) return;
  // Stored before the native call, so that a reply raised during that call already finds the right
  // delegate.
  delegate() = callback;
  CallNative(shareText(), text);
}

void Share::ShareLink(const ShareDelegate& callback) { ShareText(StoreLink(), callback); }

void Share::ShareTextWithLink(std::string_view text, const ShareDelegate& callback) {
  ShareText(WithLink(text), callback);
}

void Share::SaveTextureToPicture(std::string_view texturePath) {
  EnsureInit();
  // Every picture share uses this one file name, which is also what the slots are given.
  engine::Device::WriteDataFile(defaultSavedPictureFilename, Converter::ConvertTexture2Bitmap(texturePath));
}

bool Share::BeginPictureShare(std::string_view texturePath, const ShareDelegate& callback) {
  if (!IsAvailable(callback)) return false;
  // The picture is written before the delegate is replaced, so an exception here leaves the
  // previous delegate in place.
  SaveTextureToPicture(texturePath);
  delegate() = callback;
  return true;
}

void Share::ShareTexture(std::string_view texturePath, const ShareDelegate& callback) {
  if (BeginPictureShare(texturePath, callback)) CallNative(sharePicture(), defaultSavedPictureFilename);
}

void Share::ShareTexture(const ShareDelegate& callback) { ShareTexture(defaultTextureFilename, callback); }

void Share::ShareTextureWithText(std::string_view text, std::string_view texturePath,
                                 const ShareDelegate& callback) {
  if (BeginPictureShare(texturePath, callback))
    CallNative(sharePictureWithText(), text, defaultSavedPictureFilename);
}

void Share::ShareTextureWithTextAndLink(std::string_view text, std::string_view texturePath,
                                        const ShareDelegate& callback) {
  // The joined string is a temporary that lives until this call returns; a target that needs the
  // text for longer must copy it.
  ShareTextureWithText(WithLink(text), texturePath, callback);
}

void Share::ShareTextureWithTextAndLink(std::string_view text, const ShareDelegate& callback) {
  ShareTextureWithTextAndLink(text, defaultTextureFilename, callback);
}

void Share::ShareTextureWithLink(std::string_view texturePath, const ShareDelegate& callback) {
  ShareTextureWithText(StoreLink(), texturePath, callback);
}

}  // namespace Velora
