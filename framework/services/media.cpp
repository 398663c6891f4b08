/*
 * Routes requests to open pages, settings and other applications to the slots, by way of
 * CallNative. The social overloads without parameters take their ids from Publisher and pass them
 * to the overloads with parameters, which raise the event. So one event covers the studio's and
 * the publisher's page of the same network.
 */
#include "framework/services/media.h"

#include "framework/core/events.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/internal.h"
#include "framework/services/publisher.h"
#include "framework/services/validated_call.h"

namespace Velora {

using Managers::StorageManager;

void Media::OpenReview() {
  // The stored flag tells whether the review flow was already requested: the first call finds it
  // unset and asks for a review, the second opens the store page.
  if (StorageManager::GetBool(reviewStorageKey)) {
    OpenStore();
  } else {
    // Saved before the flow opens, so the request counts even if the application does not come
    // back from it.
    StorageManager::SetBool(reviewStorageKey, true);
    StorageManager::Save();
    CallNative(openReview, Internal::GetApplicationID(), Internal::GetPackageName());
  }
  // Raised on both paths, also when only the store page was requested.
  Events::ReviewOpened.Call();
}

void Media::OpenStore() { OpenStore(Internal::GetApplicationID(), Internal::GetPackageName()); }
void Media::OpenStore(std::string_view id, std::string_view bundle) { CallNative(openStore, id, bundle); }
void Media::OpenApplication(std::string_view id, std::string_view bundle) {
  CallNative(openApplication, id, bundle);
}

void Media::OpenTwitter(std::string_view id, std::string_view name) {
  CallNative(openTwitter, id, name);
  Events::TwitterOpened.Call();
}

void Media::OpenFacebook(std::string_view id) {
  CallNative(openFacebook, id);
  Events::FacebookOpened.Call();
}

void Media::OpenInstagram(std::string_view id) {
  CallNative(openInstagram, id);
  Events::InstagramOpened.Call();
}

void Media::OpenYoutube(std::string_view id) {
  CallNative(openYoutube, id);
  Events::YoutubeOpened.Call();
}

void Media::OpenTwitter() { OpenTwitter(Publisher::GetTwitterId(), Publisher::GetTwitterName()); }
void Media::OpenFacebook() { OpenFacebook(Publisher::GetFacebookId()); }
void Media::OpenInstagram() { OpenInstagram(Publisher::GetInstagramId()); }
void Media::OpenYoutube() { OpenYoutube(Publisher::GetYoutubeId()); }

void Media::OpenPublisherTwitter() {
  // An id or name that is not set is passed on as empty text, and the event is still raised. The
  // temporaries live until the call returns, so a slot that needs the text later must copy it.
  OpenTwitter(Publisher::GetPublisherTwitterId().value_or(""),
              Publisher::GetPublisherTwitterName().value_or(""));
}
void Media::OpenPublisherFacebook() { OpenFacebook(Publisher::GetPublisherFacebookId().value_or("")); }
void Media::OpenPublisherInstagram() { OpenInstagram(Publisher::GetPublisherInstagramId().value_or("")); }
void Media::OpenPublisherYoutube() { OpenYoutube(Publisher::GetPublisherYoutubeId().value_or("")); }

// From here on the calls go straight to their slots and raise no event in this class.
void Media::OpenLink(std::string_view link) { CallNative(openLink, link); }
void Media::ChangeIcon(std::string_view id) { CallNative(changeIcon, id); }
void Media::OpenSettings() { CallNative(openSettings); }
void Media::OpenPrivacyPolicy() { CallNative(openPrivacyPolicy); }
void Media::OpenServiceTerms() { CallNative(openServiceTerms); }
void Media::OpenMail() { CallNative(openMail); }

}  // namespace Velora
