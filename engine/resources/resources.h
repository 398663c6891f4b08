#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shared data that components refer to: meshes, materials, textures, texts.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string name;  // for a resource, the last segment of its path unless its factory named it
};

// A file under the resource root, text or binary.
class TextAsset : public Asset {
 public:
  std::string text;
  std::string file;  // relative to the root, with its extension: for error messages
};

// The resource database. A resource is a file under the root, at its path without the extension, or an
// asset made by a registered factory. Either is built on first use and then shared. A folder whose name has
// an extension, a broken link and the like take a file's place: loading one throws std::runtime_error that
// names it. An absolute path or one containing ".." throws std::invalid_argument.
class Resources {
 public:
  using Factory = std::function<std::shared_ptr<Asset>()>;

  // By default $VELORA_RESOURCES, or else content/resources next to the executable.
  static void SetRoot(const std::string& folder);

  // These replace whatever the path held.
  static void Register(std::string_view path, Factory factory);
  static void RegisterText(std::string_view path, std::string text);
  static void Remove(std::string_view path);

  // Null when the path holds nothing or no T.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
  }

  // Every T at `folder` or anywhere below it, sorted by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
      if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  static std::vector<std::string> List(std::string_view folder);

  // Forgets the built assets that nothing else holds; the next Load builds them again.
  static void UnloadUnused();

 private:
  static std::shared_ptr<Asset> LoadAsset(std::string_view path);
};

// Whether `path` is `folder` itself or lies below it. A trailing "/" is ignored; "" holds everything.
bool IsInFolder(std::string_view path, std::string_view folder);
// What follows the last "/".
std::string_view LastSegment(std::string_view path);

}  // namespace engine
