#pragma once

#include <string_view>

namespace Velora::Content {

inline constexpr std::string_view kStoreFolder = "Prefabs/UI/Store/";

// "Prefabs/UI/Store/<Name>": the pooled page (StoreElementsPage, StoreElementsLastPage), its seven kinds of
// element (StoreElementGems, StoreElementVideo, StoreElementDaily, StoreElementFacebook,
// StoreElementInstagram, StoreElementTwitter, StoreElementQuestion), the PagePoint, and the two page views
// that the store and cloakroom screens place (StorePageView, CloakroomPageView): a band as wide as the
// screen with its scroll view, content, page points and badge.
void RegisterUiStore();

}  // namespace Velora::Content
