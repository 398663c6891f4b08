/*
 * Builds objects by running recipes registered under paths. Nest makes a live child, Reference
 * makes a dormant object that stands for the template and is reused, and Clone finds the recipe
 * through such an object and runs it again. Recipes run on a dormant root, so Wake comes only
 * after they have finished.
 */
#include "engine/resources/templates.h"

#include <map>

#include "engine/core/immortal.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct Template {
  Templates::Recipe recipe;
  GameObject* reference = nullptr;
};

struct Registry {
  std::map<std::string, Template, std::less<>> byPath;
  // Holds its own copy of the recipe, so references handed out before Register replaced a path
  // still clone what they were built from.
  std::map<const GameObject*, Templates::Recipe> byReference;
};

}  // namespace

void Templates::Register(std::string_view path, Recipe recipe) {
  Immortal<Registry>().byPath[std::string(path)] = {std::move(recipe)};
}

GameObject& Templates::Nest(std::string_view path, GameObject& parent) {
  const auto& byPath = Immortal<Registry>().byPath;
  const auto found = byPath.find(path);
  if (found == byPath.end()) throw std::invalid_argument("There is no template " + std::string(path));
  GameObject& root = GameObject::CreateDormant(LastSegment(path));
  found->second.recipe(root);
  root.transform().SetParent(&parent.transform(), false);
  root.Wake();
  return root;
}

GameObject* Templates::Reference(std::string_view path) {
  auto& registry = Immortal<Registry>();
  const auto found = registry.byPath.find(path);
  if (found == registry.byPath.end()) return nullptr;
  Template& entry = found->second;
  if (!entry.reference) {
    GameObject& root = GameObject::CreateDormant(LastSegment(path));
    entry.recipe(root);
    entry.reference = &root;
    registry.byReference[&root] = entry.recipe;
  }
  return entry.reference;
}

std::vector<std::string> Templates::Paths(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : Immortal<Registry>().byPath) {
    if (IsInFolder(path, folder)) paths.push_back(path);
  }
  return paths;
}

std::vector<GameObject*> Templates::References(std::string_view folder) {
  std::vector<GameObject*> references;
  for (const auto& [path, entry] : Immortal<Registry>().byPath) {
    // Reference may add to byReference but not to byPath, so it does not disturb this walk.
    if (IsInFolder(path, folder)) references.push_back(Reference(path));
  }
  return references;
}

Component& Templates::Clone(const Component& reference) {
  const GameObject& source = reference.gameObject();
  const auto& byReference = Immortal<Registry>().byReference;
  const auto found = byReference.find(&source);
  if (found == byReference.end()) throw std::invalid_argument("'" + source.name() + "' is not a template");

  GameObject& clone = GameObject::CreateDormant(source.name());
  found->second(clone);
  clone.SetName(source.name() + "(Clone)");
  clone.Wake();

  // Components are matched by position: the third one of the reference answers to the third one of
  // the clone. A recipe must therefore add its root's components in the same order on every run.
  // If the clone ends up with too few, at() throws std::out_of_range.
  size_t index = 0;
  while (source.components()[index].get() != &reference) ++index;
  return *clone.components().at(index);
}

}  // namespace engine
