#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/resources/resources.h"
#include "framework/core/engine_types.h"
#include "framework/helpers/value.h"

// The field table of a record, in its public section:
//
//   struct Page {
//     int index = 0;
//     std::vector<Cell> cells;
//     VELORA_FIELDS(index, cells)
//   };
//
// A field's key is its name, less a trailing "_" (for keys that are C++ keywords). Reading changes only the
// fields that the text names and ignores unknown keys; a list is replaced as a whole. Field types:
// - bool, int, int64_t, float, std::string; enumerations, as integers
// - std::vector and std::optional of field types; other records
// - Vector2, Vector3, Quaternion, Rgba: a map of their members or a list ([x, y, z]; alpha may be left out)
// - std::shared_ptr to an asset, given as a resource path. The asset's class must be complete only where the
//   record is read. An asset that is itself a record comes from its file through LoadAsset.
#define VELORA_FIELDS(...)                                 \
  template <class Visitor>                                 \
  void VisitFields(Visitor& fieldVisitor) {                \
    fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                        \
  template <class Visitor>                                 \
  void VisitFields(Visitor& fieldVisitor) const {          \
    fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The same for a record that adds fields to those of its base.
#define VELORA_DERIVED_FIELDS(Base, ...)          \
  template <class Visitor>                        \
  void VisitFields(Visitor& fieldVisitor) {       \
    Base::VisitFields(fieldVisitor);              \
    fieldVisitor(#__VA_ARGS__, __VA_ARGS__);      \
  }                                               \
  template <class Visitor>                        \
  void VisitFields(Visitor& fieldVisitor) const { \
    Base::VisitFields(fieldVisitor);              \
    fieldVisitor(#__VA_ARGS__, __VA_ARGS__);      \
  }

namespace Velora::Records {

struct FieldReader;

template <class T>
concept Record = requires(T& record, FieldReader& reader) {
  record.VisitFields(reader);
};

// The record asset at a resource path: a YAML or JSON file, read once and then shared, unless a factory is
// registered there. A `class:` line selects one of the modules' settings classes; without one the file is
// read as a T, which settings assets do not allow. Null when the path holds nothing or no T.
template <Record T>
std::shared_ptr<T> LoadAsset(std::string_view path);

// A null value leaves a number, a vector or a record as it is, and empties anything else.
void Read(const Cursor& at, bool& field);
void Read(const Cursor& at, int& field);
void Read(const Cursor& at, int64_t& field);
void Read(const Cursor& at, float& field);
void Read(const Cursor& at, std::string& field);
void Read(const Cursor& at, Vector2& field);
void Read(const Cursor& at, Vector3& field);
void Read(const Cursor& at, Quaternion& field);
void Read(const Cursor& at, Rgba& field);

Value Write(bool field);
Value Write(int field);
Value Write(int64_t field);
Value Write(float field);
Value Write(const std::string& field);
Value Write(Vector2 field);
Value Write(Vector3 field);
Value Write(Quaternion field);
Value Write(Rgba field);

// Removes the first name from a field table's "a, b, c" and answers its key.
std::string_view TakeKey(std::string_view& names);

template <class T>
requires std::is_enum_v<T>
void Read(const Cursor& at, T& field) {
  int number = static_cast<int>(field);
  Read(at, number);
  field = static_cast<T>(number);
}

template <class T>
void Read(const Cursor& at, std::vector<T>& field) {
  at.Expect(Value::Kind::List);
  field.clear();
  field.reserve(at.value.items.size());
  for (const Value& item : at.value.items) {
    T element{};
    Read(Cursor(item, at), element);
    field.push_back(std::move(element));
  }
}

template <class T>
void Read(const Cursor& at, std::optional<T>& field) {
  if (at.value.kind == Value::Kind::Null) return field.reset();
  Read(at, field ? *field : field.emplace());
}

template <class T>
void Read(const Cursor& at, std::shared_ptr<T>& field) {
  static_assert(std::derived_from<T, engine::Asset>, "include the asset's header where the record is read");
  std::string path;
  Read(at, path);
  if (path.empty()) return field.reset();
  try {
    if constexpr (Record<T>) {
      field = LoadAsset<T>(path);
    } else if constexpr (requires { field = T::Load(path); }) {
      field = T::Load(path);  // an asset that decodes its own files
    } else {
      field = engine::Resources::Load<T>(path);
    }
  } catch (const std::exception& error) {
    at.Fail(error.what());
  }
  if (!field) at.Fail("\"" + path + "\" names no resource of the right kind");
}

struct FieldReader {
  const Cursor& at;

  template <class... Ts>
  void operator()([[maybe_unused]] std::string_view names, Ts&... fields) {
    (ReadField(TakeKey(names), fields), ...);
  }

  template <class T>
  void ReadField(std::string_view key, T& field) {
    if (const Value* item = at.value.Find(key)) Read(Cursor(*item, at), field);
  }
};

template <Record T>
void Read(const Cursor& at, T& record) {
  at.Expect(Value::Kind::Map);
  FieldReader reader{at};
  record.VisitFields(reader);
}

// A new T filled from the document.
template <class T>
T ReadAs(const Document& document) {
  T record{};
  Read(document.Root(), record);
  return record;
}

// Records that refer to assets cannot be written: an asset does not know its path.
template <Record T>
Value Write(const T& record);
template <class T>
Value Write(const std::optional<T>& field);

template <class T>
requires std::is_enum_v<T> Value Write(T field) { return Write(static_cast<int>(field)); }

template <class T>
Value Write(const std::vector<T>& field) {
  Value list{Value::Kind::List};
  for (const T& element : field) list.items.push_back(Write(element));
  return list;
}

template <class T>
Value Write(const std::optional<T>& field) {
  return field ? Write(*field) : Value{};
}

struct FieldWriter {
  Value map{Value::Kind::Map};

  template <class... Ts>
  void operator()([[maybe_unused]] std::string_view names, const Ts&... fields) {
    ((map.items.emplace_back(Write(fields)).key = TakeKey(names)), ...);
  }
};

template <Record T>
Value Write(const T& record) {
  FieldWriter writer;
  record.VisitFields(writer);
  return std::move(writer.map);
}

// How to make and fill one class of record asset.
struct AssetClass {
  const std::type_info* type;
  std::shared_ptr<engine::Asset> (*make)();
  void (*read)(const Cursor& at, engine::Asset& asset);

  template <Record T>
  static AssetClass Of() {
    return {&typeid(T), []() -> std::shared_ptr<engine::Asset> { return std::make_shared<T>(); },
            [](const Cursor& at, engine::Asset& asset) { Read(at, static_cast<T&>(asset)); }};
  }
};

// Among the loaded modules' settings classes, by dotted name; null when there is none.
const AssetClass* FindSettingsClass(std::string_view fullName);

// `unnamed` is the class of a file without a `class:` line; null makes such a file an error.
std::shared_ptr<engine::Asset> LoadAnyAsset(std::string_view path, const AssetClass* unnamed);

template <Record T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
  if constexpr (requires { T::kNamesItsClass; }) {
    return std::dynamic_pointer_cast<T>(LoadAnyAsset(path, nullptr));
  } else {
    const AssetClass own = AssetClass::Of<T>();
    return std::dynamic_pointer_cast<T>(LoadAnyAsset(path, &own));
  }
}

// Every T at `folder` or below it, sorted by path.
template <Record T>
std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) {
  std::vector<std::shared_ptr<T>> assets;
  for (const std::string& path : engine::Resources::List(folder)) {
    if (auto asset = LoadAsset<T>(path)) assets.push_back(std::move(asset));
  }
  return assets;
}

// The text resource at `path`; fails when there is none.
std::shared_ptr<engine::TextAsset> RequireText(std::string_view path);
// What errors call the text resource at `path`.
std::string SourceName(const engine::TextAsset& text, std::string_view path);
// What errors call a record asset that LoadAsset read from a text: its file. Any other asset goes by its
// name.
std::string SourceOf(const engine::Asset& asset);
// `problem` led by `source`, unless it begins with it already.
std::string NameSource(std::string_view source, std::string_view problem);

}  // namespace Velora::Records
