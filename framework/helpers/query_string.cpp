/*
 * Builds the query part of a URL: ToQueryString walks keys and values in order and passes both
 * through PercentEncode, so an "&" or "=" inside them cannot be taken for a separator.
 */
#include "framework/helpers/query_string.h"

namespace Velora::Extensions {

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Unsigned first, because a negative char would shift to a negative index. Byte 0xE9 becomes
      // "%E9".
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return encoded;
}

std::string ToQueryString(const QueryParameters& parameters) {
  std::string query = "?";
  for (const auto& [key, values] : parameters) {
    for (const std::string& value : values) {
      // A key without values adds nothing, and no parameters at all give "?" alone.
      if (query.size() > 1) query += '&';
      query += PercentEncode(key) + '=' + PercentEncode(value);
    }
  }
  return query;
}

}  // namespace Velora::Extensions
