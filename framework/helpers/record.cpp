/*
 * Converts the leaves of a record, such as numbers, texts, vectors and colours, between Value
 * trees and C++ fields; the templates in the header recurse down to these overloads. Numbers go
 * through ReadNumber and WriteNumber. Vectors and colours go through ReadComponents and
 * WriteComponents, which come back to the float overloads for their components. A value that does
 * not fit is reported through its Cursor, so the message carries the source and the key path.
 */
#include "framework/helpers/record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace Velora::Records {
namespace {

using Kind = Value::Kind;

[[noreturn]] void FailAs(const Cursor& at, const std::string& expected) {
  // Lists and maps are left out of the quote, since their content is in the items and not in the
  // text.
  const bool scalar = at.value.kind == Kind::Literal || at.value.kind == Kind::String;
  at.Fail("expected " + expected + (scalar ? ", found \"" + at.value.text + "\"" : ""));
}

template <class T>
void ReadNumber(const Cursor& at, T& field, const char* expected) {
  if (at.value.kind == Kind::Null) return;
  std::string_view text = at.value.text;
  // std::from_chars takes a minus sign but no plus, so "+5" is read as "5".
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  T number{};
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12px" stops at the "p", and "1.5" read as an int stops at the
  // point. Overflow shows in the error code, while "inf" and "nan" parse as a double and are
  // caught by isfinite. The field is assigned after these checks, so a failure leaves it
  // untouched.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) FailAs(at, expected);
  field = number;
}

template <class T>
Value WriteNumber(T number) {
  char text[32];
  // For a float, to_chars without a precision writes the shortest text that reads back as the same
  // number.
  return {Kind::Literal, std::string(text, std::to_chars(text, std::end(text), number).ptr)};
}

// `keys` has one letter per component; a list must give at least the first `required` of them.
void ReadComponents(const Cursor& at, std::string_view keys, size_t required,
                    std::initializer_list<float*> components) {
  if (at.value.kind == Kind::Null) return;
  const std::vector<Value>& items = at.value.items;
  // With the keys "rgba" and 3 required, lists of 3 or 4 items pass and lists of 2 or 5 fail. A
  // map has no such minimum.
  const bool isList = at.value.kind == Kind::List && items.size() >= required && items.size() <= keys.size();
  if (!isList && at.value.kind != Kind::Map) FailAs(at, std::to_string(keys.size()) + " numbers");
  for (size_t i = 0; i < (isList ? items.size() : keys.size()); ++i) {
    const Value* item = isList ? &items[i] : at.value.Find(keys.substr(i, 1));
    // A component that the text leaves out keeps its value, so the list [1, 0, 0] does not touch a
    // colour's alpha.
    if (item) Read(Cursor(*item, at), *components.begin()[i]);
  }
}

template <class... Ts>
Value WriteComponents(std::string_view names, Ts... components) {
  FieldWriter writer;
  // The names have the "a, b, c" form that VELORA_FIELDS produces, because FieldWriter splits them
  // with TakeKey and pairs them with the components by position.
  writer(names, components...);
  // A member of a local is not moved implicitly on return; without std::move the tree would be
  // copied.
  return std::move(writer.map);
}

}  // namespace

void Read(const Cursor& at, bool& field) {
  if (at.value.kind == Kind::Null) return;
  const auto isAnyOf = [&](std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, at.value.text) != words.end();
  };
  const bool isTrue = isAnyOf({"true", "True", "TRUE", "yes", "on", "1"});
  // The spelling decides and the kind does not, so a quoted "yes" counts as true.
  if (!isTrue && !isAnyOf({"false", "False", "FALSE", "no", "off", "0"})) FailAs(at, "true or false");
  field = isTrue;
}

void Read(const Cursor& at, int& field) { ReadNumber(at, field, "a 32-bit whole number"); }
void Read(const Cursor& at, int64_t& field) { ReadNumber(at, field, "a 64-bit whole number"); }

void Read(const Cursor& at, float& field) {
  // Through a double, so that a value too small for a float becomes 0 instead of an error.
  double number = field;
  ReadNumber(at, number, "a number");
  // 1e39 is a finite double but infinite as a float, so ReadNumber lets it pass and it is refused
  // here.
  if (!std::isfinite(static_cast<float>(number))) FailAs(at, "a smaller number");
  field = static_cast<float>(number);
}

void Read(const Cursor& at, std::string& field) {
  if (at.value.kind == Kind::List || at.value.kind == Kind::Map) FailAs(at, "a text");
  // A number or truth value keeps its spelling: 007 arrives as "007".
  field = at.value.text;
}

void Read(const Cursor& at, Vector2& field) { ReadComponents(at, "xy", 2, {&field.x, &field.y}); }
void Read(const Cursor& at, Vector3& field) { ReadComponents(at, "xyz", 3, {&field.x, &field.y, &field.z}); }
void Read(const Cursor& at, Quaternion& field) {
  ReadComponents(at, "xyzw", 4, {&field.x, &field.y, &field.z, &field.w});
}
void Read(const Cursor& at, Rgba& field) {
  ReadComponents(at, "rgba", 3, {&field.r, &field.g, &field.b, &field.a});
}

Value Write(bool field) { return {Kind::Literal, field ? "true" : "false"}; }
Value Write(int field) { return WriteNumber(field); }
Value Write(int64_t field) { return WriteNumber(field); }
// JSON has no way to spell infinity or NaN.
Value Write(float field) { return std::isfinite(field) ? WriteNumber(field) : Value{}; }
Value Write(const std::string& field) { return {Kind::String, field}; }
Value Write(Vector2 field) { return WriteComponents("x, y", field.x, field.y); }
Value Write(Vector3 field) { return WriteComponents("x, y, z", field.x, field.y, field.z); }
Value Write(Quaternion field) { return WriteComponents("x, y, z, w", field.x, field.y, field.z, field.w); }
Value Write(Rgba field) { return WriteComponents("r, g, b, a", field.r, field.g, field.b, field.a); }

// Names must still hold a name. From "index, class_" the first call answers "index" and leaves ",
// class_"; the second skips the separators and answers "class". The view is shortened before the
// underscore is dropped, so the underscore does not stay behind.
std::string_view TakeKey(std::string_view& names) {
  constexpr std::string_view kSeparators = ", ";
  names.remove_prefix(names.find_first_not_of(kSeparators));
  std::string_view key = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(key.size());
  if (key.ends_with('_')) key.remove_suffix(1);
  return key;
}

std::shared_ptr<engine::TextAsset> RequireText(std::string_view path) {
  auto text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) throw Error("The text resource \"" + std::string(path) + "\" is missing");
  return text;
}

std::string SourceName(const engine::TextAsset& text, std::string_view path) {
  return text.file.empty() ? std::string(path) : text.file;
}

std::string NameSource(std::string_view source, std::string_view problem) {
  // A problem raised through a Cursor already begins with the source, which would otherwise appear
  // twice.
  if (source.empty() || problem.starts_with(source)) return std::string(problem);
  return std::string(source) + ": " + std::string(problem);
}

}  // namespace Velora::Records
