#include "engine/resources/yaml_text.h"

#include <yaml-cpp/eventhandler.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Style = YAML::EmitterStyle::value;

class LossCheck : public YAML::EventHandler {
 public:
  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started_, true)) {
      throw YAML::Exception(mark, "text after the end of the document; check the indentation");
    }
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark&, YAML::anchor_t) override { CountNode(); }
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override { CountNode(); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                const std::string& text) override {
    const bool isKey = CountNode();
    if (isKey && !open_.back().keys.insert(text).second) {
      throw YAML::Exception(mark, "the key \"" + text + "\" is repeated");
    }
  }

  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, Style) override { Open(false); }
  void OnSequenceEnd() override { open_.pop_back(); }
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, Style) override { Open(true); }
  void OnMapEnd() override { open_.pop_back(); }

 private:
  struct Collection {
    bool isMap = false;
    size_t nodes = 0;
    std::set<std::string> keys;
  };

  // Answers whether the node is a key: in a map, keys and values take turns.
  bool CountNode() { return !open_.empty() && open_.back().isMap && open_.back().nodes++ % 2 == 0; }

  void Open(bool isMap) {
    CountNode();
    open_.push_back({isMap});
  }

  std::vector<Collection> open_;
  bool started_ = false;
};

}  // namespace

YAML::Node LoadYaml(std::string_view text) {
  const std::string whole(text);
  // The library notices an open quote only when the text ends in mid-line, so end it on a comment.
  std::istringstream stream(whole + (whole.ends_with('\n') ? "#" : "\n#"));
  YAML::Parser parser(stream);
  LossCheck check;
  while (parser.HandleNextDocument(check)) {
  }
  return YAML::Load(whole);
}

}  // namespace engine
