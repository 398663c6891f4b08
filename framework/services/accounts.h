#pragma once

#include <string>

#include "framework/helpers/record.h"

namespace Velora {

// The accounts, keys and hosts of a build, from the optional resource "Private/accounts". That file stays out
// of the repository; without it the values are empty and the hosts cannot be resolved.
struct Accounts {
  struct Social {
    std::string twitterId, twitterName, facebookId, instagramId, youtubeId;
    VELORA_FIELDS(twitterId, twitterName, facebookId, instagramId, youtubeId)
  };

  static constexpr const char* filePath = "Private/accounts";

  Social studio;
  Social publisher;
  std::string tenjinId;
  std::string applovinId;
  std::string storeHost = "store.invalid";
  std::string backendDomain = "backend.invalid";
  VELORA_FIELDS(studio, publisher, tenjinId, applovinId, storeHost, backendDomain)

  // Read at the first use.
  static const Accounts& Get();
};

}  // namespace Velora
