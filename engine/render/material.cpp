/*
 * Keeps named values in small inline blocks, searched by a number that stands for the name.
 * PropertyId turns a name into its place in one shared list, and PropertyBlock scans its entries
 * for that number, adding an entry when a new name is set. A material's main colour and the shader
 * globals are stored in such blocks too.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

PropertyId BaseColor() {
  static const PropertyId id("_BaseColor");
  return id;
}

PropertyBlock& Globals() {
  static PropertyBlock globals;
  return globals;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  // A program has about a dozen names, too few for a map to pay.
  static std::vector<std::string> names;
  auto found = std::ranges::find(names, name);
  // Names are only ever appended, so an index holds for the whole run: the third distinct name
  // gets 2, and gets 2 again at each later use.
  if (found == names.end()) found = names.emplace(found, name);
  index_ = static_cast<int>(found - names.begin());
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  FindOrAdd(id).texture = std::move(texture);
}

Rgba PropertyBlock::GetColor(PropertyId id, Rgba unset) const {
  const Entry* entry = Find(id);
  return entry ? Rgba{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : unset;
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->value : Vector4{};
}

const std::shared_ptr<Texture>& PropertyBlock::GetTexture(PropertyId id) const {
  static const std::shared_ptr<Texture> none;
  const Entry* entry = Find(id);
  return entry ? entry->texture : none;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
  // Entries from count_ on are unused and must not be compared, as they may hold a default id.
  for (int i = 0; i < count_; ++i) {
    if (entries_[i].id == id) return &entries_[i];
  }
  return nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
  if (const Entry* entry = Find(id)) return entries_[entry - entries_.data()];
  // Thrown before anything is written, so a full block keeps its values, and the names it already
  // has can still be set.
  if (count_ == kCapacity) throw std::length_error("Too many properties in one block");
  entries_[count_].id = id;
  return entries_[count_++];
}

Rgba Material::mainColor() const { return GetColor(BaseColor(), Rgba::White()); }

void Material::SetMainColor(Rgba color) { SetColor(BaseColor(), color); }

void ShaderGlobals::SetVector(PropertyId id, Vector4 vector) { Globals().SetVector(id, vector); }

Vector4 ShaderGlobals::GetVector(PropertyId id) { return Globals().GetVector(id); }

}  // namespace engine
