/*
 * Finds map items by key and words the errors of the record readers. Cursors link to their parents
 * by pointer and Fail walks that chain, so a parent must outlive its children.
 */
#include "framework/helpers/value.h"

namespace Velora::Records {

const Value* Value::Find(std::string_view name) const {
  if (kind != Kind::Map) return nullptr;
  for (const Value& item : items) {
    // With duplicate keys the first one wins.
    if (item.key == name) return &item;
  }
  return nullptr;
}

void Cursor::Expect(Value::Kind kind) const {
  if (value.kind == kind || value.kind == Value::Kind::Null) return;
  Fail(kind == Value::Kind::List ? "expected a list" : "expected a map");
}

void Cursor::Fail(std::string_view problem) const {
  const std::string path = Path();
  throw Error(std::string(source_) + ": " + (path.empty() ? "" : path + ": ") + std::string(problem));
}

std::string Cursor::Path() const {
  if (!parent_) return {};
  const std::string above = parent_->Path();
  if (parent_->value.kind == Value::Kind::List) {
    // The index comes from the item's address, so the cursor must refer to the element itself and
    // not to a copy. A full path reads like "cells[2].name".
    return above + "[" + std::to_string(&value - parent_->value.items.data()) + "]";
  }
  return above.empty() ? value.key : above + "." + value.key;
}

}  // namespace Velora::Records
