/*
 * Declares a facade made of static members only, so there is one set of slots for the whole
 * program. An integration fills the slots at start-up, and the getters with matching names run
 * them; the remaining identifiers are plain strings that need no integration.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/slot.h"

namespace Velora {

// The studio's account identifiers and SDK keys (see Accounts), and the publisher's, which an integration
// provides.
class Publisher {
 public:
  using Identifier = std::optional<std::string>;

  static inline Slot<void()> enableAggressivePromotion;
  // With several targets all of them run but only the last answer counts: targets giving "a" and
  // then "b" yield "b".
  static inline Slot<Identifier()> getPublisherTwitterId, getPublisherTwitterName, getPublisherFacebookId,
      getPublisherInstagramId, getPublisherYoutubeId, getPublisherTenjinId, getPublisherHeyzapId,
      getPublisherApplovinId;

  static std::string GetTwitterId();
  static std::string GetTwitterName();
  static std::string GetFacebookId();
  static std::string GetInstagramId();
  static std::string GetYoutubeId();
  static std::string GetTenjinId();
  static std::string GetApplovinId();
  // Not implemented: always throws.
  static int64_t GetHeyzapId();

  // These may hold no value, so test the result before reading the string.
  static Identifier GetPublisherTwitterId();
  static Identifier GetPublisherTwitterName();
  static Identifier GetPublisherFacebookId();
  static Identifier GetPublisherInstagramId();
  static Identifier GetPublisherYoutubeId();
  static Identifier GetPublisherTenjinId();
  static Identifier GetPublisherHeyzapId();
  static Identifier GetPublisherApplovinId();

  static void EnableAggressivePromotion();
};

}  // namespace Velora
