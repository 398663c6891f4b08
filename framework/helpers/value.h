#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/exceptions.h"

namespace Velora::Records {

// Text that does not parse, or does not fit its record.
class Error : public Exceptions::Exception {
 public:
  using Exception::Exception;
};

// A parsed document, in neither format. Scalars stay text: the field that takes one decides what it means.
struct Value {
  enum class Kind { Null, Literal, String, List, Map };  // Literal: a number or a truth value

  static constexpr int kMaxDepth = 64;  // the parsers refuse deeper nesting, which would exhaust the stack

  Kind kind = Kind::Null;
  std::string text;
  std::vector<Value> items;
  std::string key;  // when this is an item of a map

  // Null when this is no map or lacks the key.
  const Value* Find(std::string_view name) const;
};

// A value and the way to it, so that an error can name the file and the key path.
class Cursor {
 public:
  Cursor(const Value& root, std::string_view source) : value(root), source_(source) {}
  // `item` is one of the items of the parent's value.
  Cursor(const Value& item, const Cursor& parent) : value(item), source_(parent.source_), parent_(&parent) {}

  // Fails unless the value is null or of that kind, List or Map.
  void Expect(Value::Kind kind) const;
  [[noreturn]] void Fail(std::string_view problem) const;

  const Value& value;

 private:
  std::string Path() const;

  std::string_view source_;
  const Cursor* parent_ = nullptr;
};

// A parsed text with the name its errors go by.
struct Document {
  Value root;
  std::string source;

  Cursor Root() const { return {root, source}; }
};

}  // namespace Velora::Records
