/*
 * Converts YAML text to a Value tree and back with yaml-cpp. Parse copies the node tree through
 * Convert and turns the library's exceptions, including the one Convert throws at its limits, into
 * Records::Error. Emit writes a tree through EmitValue, recursing in the same way.
 */
#include "framework/helpers/yaml.h"

#include "engine/resources/yaml_text.h"

namespace Velora {
namespace {

using Records::Value;
using Kind = Value::Kind;

// Aliases are expanded, so a short text (a server's reply, say) can stand for an endless or a huge tree.
constexpr int kMaxValues = 1'000'000;

Value Convert(const YAML::Node& node, int depth, int& count) {
  // Depth is counted per branch, while `count` is shared by the whole tree. An alias that contains
  // itself runs into the depth limit, and one repeated many times into the count, as its values
  // are counted at each use.
  if (depth > Value::kMaxDepth || ++count > kMaxValues) {
    throw YAML::Exception(node.Mark(), "the document is too deep or too large");
  }
  // Even 12 or true becomes a String here, because the Read overloads judge by the text. A null
  // node matches none of the branches and stays Kind::Null.
  if (node.IsScalar()) return {Kind::String, node.Scalar()};
  Value value;
  if (node.IsSequence()) {
    value.kind = Kind::List;
    for (const YAML::Node& item : node) value.items.push_back(Convert(item, depth + 1, count));
  } else if (node.IsMap()) {
    value.kind = Kind::Map;
    for (const auto& entry : node) {
      value.items.emplace_back(Convert(entry.second, depth + 1, count)).key = entry.first.Scalar();
    }
  }
  return value;
}

void EmitValue(YAML::Emitter& out, const Value& value) {
  switch (value.kind) {
    case Kind::Null: out << YAML::Null; break;
    case Kind::Literal:
    case Kind::String: out << value.text; break;
    case Kind::List:
      out << YAML::BeginSeq;
      for (const Value& item : value.items) EmitValue(out, item);
      out << YAML::EndSeq;
      break;
    case Kind::Map:
      out << YAML::BeginMap;
      // The argument writes the key and yields the emitter, so the key is out before EmitValue
      // writes the value.
      for (const Value& item : value.items) EmitValue(out << YAML::Key << item.key << YAML::Value, item);
      out << YAML::EndMap;
      break;
  }
}

}  // namespace

Records::Document Yaml::Parse(std::string_view data, std::string source) {
  try {
    int count = 0;
    // The source is copied and not moved, since the handler below still needs it.
    return {Convert(engine::LoadYaml(data), 0, count), source};
  } catch (const YAML::Exception& error) {
    const std::string line = error.mark.is_null() ? "" : "line " + std::to_string(error.mark.line + 1) + ": ";
    throw Records::Error(source + ": " + line + error.msg);
  }
}

std::string Yaml::Emit(const Serializer& serializer, const Value& value) {
  YAML::Emitter out;
  out.SetIndent(serializer.indent);
  // Has to precede the outermost collection; those nested in a flow collection are then written in
  // flow style too.
  if (serializer.flowStyle) out << YAML::Flow;
  EmitValue(out, value);
  return std::string(out.c_str()) + "\n";
}

}  // namespace Velora
