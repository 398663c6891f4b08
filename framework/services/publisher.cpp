/*
 * Answers identifier queries from two sources. The studio's own values are read from the shared
 * Accounts record on each call, while the publisher's come from slots that an integration fills,
 * run through CallPublisher, which validates the slot before calling it. Enabling promotion runs
 * its slot and then raises an event for the rest of the program.
 */
#include "framework/services/publisher.h"

#include "framework/core/events.h"
#include "framework/services/accounts.h"
#include "framework/services/validated_call.h"

namespace Velora {

std::string Publisher::GetTwitterId() { return Accounts::Get().studio.twitterId; }
std::string Publisher::GetTwitterName() { return Accounts::Get().studio.twitterName; }
std::string Publisher::GetFacebookId() { return Accounts::Get().studio.facebookId; }
std::string Publisher::GetInstagramId() { return Accounts::Get().studio.instagramId; }
std::string Publisher::GetYoutubeId() { return Accounts::Get().studio.youtubeId; }
std::string Publisher::GetTenjinId() { return Accounts::Get().tenjinId; }
std::string Publisher::GetApplovinId() { return Accounts::Get().applovinId; }
int64_t Publisher::GetHeyzapId() { throw Exceptions::NotImplementedException("Publisher.GetHeyzapId"); }

// Nothing is cached: each of these getters runs its slot again, so the answer is whatever the
// integration gives at that moment, possibly nullopt.
Publisher::Identifier Publisher::GetPublisherTwitterId() { return CallPublisher(getPublisherTwitterId); }
Publisher::Identifier Publisher::GetPublisherTwitterName() { return CallPublisher(getPublisherTwitterName); }
Publisher::Identifier Publisher::GetPublisherFacebookId() { return CallPublisher(getPublisherFacebookId); }
Publisher::Identifier Publisher::GetPublisherInstagramId() { return CallPublisher(getPublisherInstagramId); }
Publisher::Identifier Publisher::GetPublisherYoutubeId() { return CallPublisher(getPublisherYoutubeId); }
Publisher::Identifier Publisher::GetPublisherTenjinId() { return CallPublisher(getPublisherTenjinId); }
Publisher::Identifier Publisher::GetPublisherHeyzapId() { return CallPublisher(getPublisherHeyzapId); }
Publisher::Identifier Publisher::GetPublisherApplovinId() { return CallPublisher(getPublisherApplovinId); }

void Publisher::EnableAggressivePromotion() {
  // Called directly rather than through CallPublisher, so an empty slot is skipped quietly and the
  // event still goes out. The slot comes first, so its targets have returned by the time listeners
  // hear of it.
  enableAggressivePromotion();
  Events::PublisherAggressivePromotionEnabled.Call();
}

}  // namespace Velora
