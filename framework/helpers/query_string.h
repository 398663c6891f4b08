#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velora::Extensions {

// Keys in order, each with its values in order.
using QueryParameters = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Escapes every byte but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);
// "?" followed by the encoded key=value pieces, joined by "&".
std::string ToQueryString(const QueryParameters& parameters);

}  // namespace Velora::Extensions
