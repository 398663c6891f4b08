#pragma once

#include <string_view>

#include "framework/services/slot.h"

namespace Velora {

// Opens the store, the review flow and social pages. The "...Opened" events are raised whether or not an
// integration opened anything.
class Media {
 public:
  static constexpr const char* reviewStorageKey = "media.review";

  static inline Slot<void(std::string_view id, std::string_view bundle)> openReview, openStore,
      openApplication;
  static inline Slot<void(std::string_view id, std::string_view name)> openTwitter;
  static inline Slot<void(std::string_view)> openFacebook, openInstagram, openYoutube, openLink, changeIcon;
  static inline Slot<void()> openSettings, openPrivacyPolicy, openServiceTerms, openMail;

  // The review flow the first time, the store page ever after.
  static void OpenReview();
  static void OpenStore();
  static void OpenStore(std::string_view id, std::string_view bundle);
  static void OpenApplication(std::string_view id, std::string_view bundle);

  static void OpenTwitter(std::string_view id, std::string_view name);
  static void OpenFacebook(std::string_view id);
  static void OpenInstagram(std::string_view id);
  static void OpenYoutube(std::string_view id);

  // The studio's pages.
  static void OpenTwitter();
  static void OpenFacebook();
  static void OpenInstagram();
  static void OpenYoutube();

  static void OpenPublisherTwitter();
  static void OpenPublisherFacebook();
  static void OpenPublisherInstagram();
  static void OpenPublisherYoutube();

  static void OpenLink(std::string_view link);
  static void ChangeIcon(std::string_view id);
  static void OpenSettings();
  static void OpenPrivacyPolicy();
  static void OpenServiceTerms();
  static void OpenMail();
};

}  // namespace Velora
