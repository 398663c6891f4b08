#include "framework/helpers/json.h"

#include <nlohmann/json.hpp>
#include <set>

namespace Velora {
namespace {

using Records::Value;
using Kind = Value::Kind;

Value Convert(const nlohmann::json& node, int depth, const std::string& source) {
  if (depth > Value::kMaxDepth) throw Records::Error(source + ": the document is too deep");
  if (node.is_null()) return {};
  if (node.is_string()) return {Kind::String, node.get<std::string>()};
  if (!node.is_structured()) return {Kind::Literal, node.dump()};
  Value value{node.is_array() ? Kind::List : Kind::Map};
  value.items.reserve(node.size());
  for (auto item = node.begin(); item != node.end(); ++item) {
    value.items.push_back(Convert(*item, depth + 1, source));
    if (node.is_object()) value.items.back().key = item.key();
  }
  return value;
}

// The library would keep the last value of a repeated key without a word.
nlohmann::json ParseWithUniqueKeys(std::string_view data, const std::string& source) {
  using Event = nlohmann::json::parse_event_t;
  std::vector<std::set<std::string>> keys;  // of each object that is still open
  return nlohmann::json::parse(data, [&](int, Event event, const nlohmann::json& parsed) {
    if (event == Event::object_start) keys.emplace_back();
    if (event == Event::object_end) keys.pop_back();
    if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second) {
      throw Records::Error(source + ": the key " + parsed.dump() + " is repeated");
    }
    return true;
  });
}

std::string Quote(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Records::Document Json::Parse(std::string_view data, std::string source) {
  try {
    return {Convert(ParseWithUniqueKeys(data, source), 0, source), source};
  } catch (const nlohmann::json::exception& error) {
    throw Records::Error(source + ": " + error.what());
  }
}

// Numbers are already text, in the shortest form that gives the same float back; the library would print
// them as doubles.
std::string Json::Emit(const Value& value) {
  if (value.kind == Kind::Null) return "null";
  if (value.kind == Kind::Literal) return value.text;
  if (value.kind == Kind::String) return Quote(value.text);
  const bool isMap = value.kind == Kind::Map;
  std::string items;
  for (const Value& item : value.items) {
    if (!items.empty()) items += ',';
    if (isMap) items += Quote(item.key) + ':';
    items += Emit(item);
  }
  return isMap ? '{' + items + '}' : '[' + items + ']';
}

}  // namespace Velora
