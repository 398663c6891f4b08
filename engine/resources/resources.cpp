/*
 * Keeps one map from resource paths to factories and the assets they have built. SetRoot fills it
 * from the files of a folder, Register adds or replaces entries, and LoadAsset runs a factory when
 * its asset is first needed and keeps the result. All but SetRoot reach the map through Entries,
 * which first sets up the default root, so a program with another root should call SetRoot before
 * anything else.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/immortal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Entry {
  Resources::Factory factory;
  std::shared_ptr<Asset> asset;
  bool isFile = false;
};

struct Database {
  std::map<std::string, Entry, std::less<>> entries;
  bool hasRoot = false;
};

std::string DefaultRoot() {
  if (const char* root = std::getenv("VELORA_RESOURCES"); root && *root) return root;
  return fs::read_symlink("/proc/self/exe").parent_path() / "content" / "resources";
}

auto& Entries() {
  auto& database = Immortal<Database>();
  if (!database.hasRoot) Resources::SetRoot(DefaultRoot());
  return database.entries;
}

// Paths only ever select among the files found under the root, so none can reach outside it; one that tries
// to is still a mistake worth reporting.
void CheckPath(std::string_view path) {
  if (path.starts_with('/') || path.find("..") != std::string_view::npos) {
    throw std::invalid_argument("The resource path '" + std::string(path) + "' leaves the resource folder");
  }
}

std::shared_ptr<Asset> MakeText(std::string text, std::string file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(text);
  asset->file = std::move(file);
  return asset;
}

std::shared_ptr<Asset> ReadFile(const fs::path& root, const fs::path& relative) {
  std::ifstream stream(root / relative, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read the resource " + (root / relative).string());
  std::ostringstream text;
  text << stream.rdbuf();
  return MakeText(text.str(), relative.string());
}

}  // namespace

void Resources::SetRoot(const std::string& folder) {
  const fs::path root = folder;
  if (!fs::is_directory(root)) {
    throw std::runtime_error("The resource folder " + folder +
                             " is missing; VELORA_RESOURCES can name another");
  }
  // Entries would not do here: until hasRoot is set it calls SetRoot, and the two would recurse
  // without end.
  auto& database = Immortal<Database>();
  std::erase_if(database.entries, [](const auto& entry) { return entry.second.isFile; });
  for (const auto& file : fs::recursive_directory_iterator(root)) {
    const bool isFolder = file.is_directory() && !file.path().has_extension();
    if (isFolder || file.path().filename().string().starts_with('.')) continue;
    const fs::path relative = file.path().lexically_relative(root);
    const std::string path = fs::path(relative).replace_extension().generic_string();
    // Something with a file's name that cannot be read (a folder, a broken link) would otherwise be passed
    // over, and only the absence of what it should hold be reported.
    Resources::Factory read = [root, relative] { return ReadFile(root, relative); };
    if (!file.is_regular_file()) {
      read = [relative, directory = file.is_directory()]() -> std::shared_ptr<Asset> {
        throw std::runtime_error(relative.generic_string() + " is not a readable file" +
                                 (directory ? ": it is a folder" : ""));
      };
    }
    // A registered entry stays in place and hides a file of the same path. Two files clash when
    // only their extensions differ: ui/icon.png and ui/icon.txt both become ui/icon.
    const auto [entry, added] = database.entries.try_emplace(path, Entry{std::move(read), nullptr, true});
    if (!added && entry->second.isFile) throw std::runtime_error("Two files share the resource path " + path);
  }
  database.hasRoot = true;
}

void Resources::Register(std::string_view path, Factory factory) {
  CheckPath(path);
  // The new entry has isFile false and no asset. It therefore outlasts a change of root, and the
  // next load builds afresh, while holders of the earlier asset keep theirs.
  Entries()[std::string(path)] = {std::move(factory)};
}

void Resources::RegisterText(std::string_view path, std::string text) {
  Register(path, [text = std::move(text), file = std::string(path)] { return MakeText(text, file); });
}

void Resources::Remove(std::string_view path) { Entries().erase(std::string(path)); }

std::vector<std::string> Resources::List(std::string_view folder) {
  CheckPath(folder);
  std::vector<std::string> paths;
  for (const auto& [path, entry] : Entries()) {
    if (IsInFolder(path, folder)) paths.push_back(path);
  }
  return paths;
}

void Resources::UnloadUnused() {
  for (auto& [path, entry] : Entries()) {
    // A count of 1 is the database's own share. An asset held by another one further on in the map
    // still counts 2 here, so it can go at the next call at the earliest.
    if (entry.asset.use_count() == 1) entry.asset.reset();
  }
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
  CheckPath(path);
  const auto found = Entries().find(path);
  if (found == Entries().end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.asset) {
    // The result is stored only when the factory returns. After an exception or a null the next
    // load runs it again, and a factory must not load its own path, which would recurse without
    // end.
    entry.asset = entry.factory();
    if (entry.asset && entry.asset->name.empty()) entry.asset->name = LastSegment(path);
  }
  return entry.asset;
}

bool IsInFolder(std::string_view path, std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  // The character after the folder's name must be a slash, so that ui holds ui/icon but not
  // uikit/icon.
  return folder.empty() ||
         (path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/'));
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, which yields the whole path.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace engine
