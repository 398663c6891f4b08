#include "engine/resources/yaml_text.h"

#include <yaml-cpp/eventhandler.h>

#include <cctype>
#include <cstdio>
#include <exception>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Style = YAML::EmitterStyle::value;

// Also traces the events when asked, so that two parses can be compared.
class LossCheck : public YAML::EventHandler {
 public:
  explicit LossCheck(std::string* trace) : trace_(trace) {}

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started_, true)) {
      throw YAML::Exception(mark, "text after the end of the document; check the indentation");
    }
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark&, YAML::anchor_t anchor) override {
    CountNode();
    Trace('~', {}, anchor);
  }
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
    CountNode();
    Trace('*', {}, anchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    const bool isKey = CountNode();
    if (isKey && !open_.back().keys.insert(text).second) {
      throw YAML::Exception(mark, "the key \"" + text + "\" is repeated");
    }
    Trace('=', tag, anchor, text);
  }

  void OnSequenceStart(const YAML::Mark&, const std::string& tag, YAML::anchor_t anchor, Style) override {
    Open(false);
    Trace('[', tag, anchor);
  }
  void OnSequenceEnd() override {
    open_.pop_back();
    Trace(']');
  }
  void OnMapStart(const YAML::Mark&, const std::string& tag, YAML::anchor_t anchor, Style) override {
    Open(true);
    Trace('{', tag, anchor);
  }
  void OnMapEnd() override {
    open_.pop_back();
    Trace('}');
  }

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

  void Trace(char event, std::string_view tag = {}, YAML::anchor_t anchor = 0, std::string_view text = {}) {
    if (!trace_) return;
    // Sizes first, so that no text can pass for another.
    *trace_ += event + std::to_string(anchor) + ' ' + std::to_string(tag.size()) + ' ' +
               std::to_string(text.size()) + ' ';
    trace_->append(tag).append(text);
  }

  std::string* trace_;
  std::vector<Collection> open_;
  bool started_ = false;
};

// Runs the checks of LossCheck over the text, and traces it when asked.
void Check(const std::string& text, std::string* trace) {
  // The library notices an open quote only when the text ends in mid-line, so end it on a comment.
  std::istringstream stream(text + (text.ends_with('\n') ? "#" : "\n#"));
  YAML::Parser parser(stream);
  LossCheck check(trace);
  while (parser.HandleNextDocument(check)) {
  }
}

std::optional<unsigned> Hex4(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (const char c : text.substr(at, 4)) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : c >= 'a' && c <= 'f'                      ? c - 'a' + 10
                      : c >= 'A' && c <= 'F'                      ? c - 'A' + 10
                                                                  : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

struct SurrogatePair {
  size_t at;  // of the first backslash; the pair takes 12 characters
  unsigned codePoint;
};

constexpr size_t kPairLength = 12;

// JSON writes a character beyond the basic plane as the escapes of its two UTF-16 surrogates, which YAML
// refuses. Found wherever the backslash would start an escape in a double-quoted scalar; whether it is in one
// is left to the parser (see LoadYaml).
std::vector<SurrogatePair> FindSurrogatePairs(std::string_view text) {
  std::vector<SurrogatePair> pairs;
  size_t backslashes = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      backslashes = 0;
      continue;
    }
    if (++backslashes % 2 == 0) continue;  // the second half of an escaped backslash
    if (at + kPairLength > text.size() || text[at + 1] != 'u' || text.compare(at + 6, 2, "\\u") != 0)
      continue;
    const auto high = Hex4(text, at + 2);
    const auto low = Hex4(text, at + 8);
    if (!high || !low || *high < 0xD800 || *high > 0xDBFF || *low < 0xDC00 || *low > 0xDFFF) continue;
    pairs.push_back({at, 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00)});
    at += kPairLength - 1;
    backslashes = 0;
  }
  return pairs;
}

std::string Utf8(unsigned codePoint) {
  return {static_cast<char>(0xF0 | codePoint >> 18), static_cast<char>(0x80 | (codePoint >> 12 & 0x3F)),
          static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)), static_cast<char>(0x80 | (codePoint & 0x3F))};
}

std::string EightDigitEscape(unsigned codePoint) {
  char escape[11];
  std::snprintf(escape, sizeof escape, "\\U%08X", codePoint);
  return escape;
}

std::string Rewrite(std::string_view text, const std::vector<SurrogatePair>& pairs,
                    std::string (*spell)(unsigned)) {
  std::string out;
  out.reserve(text.size());
  size_t done = 0;
  for (const SurrogatePair& pair : pairs) {
    out.append(text.substr(done, pair.at - done)).append(spell(pair.codePoint));
    done = pair.at + kPairLength;
  }
  return out.append(text.substr(done));
}

YAML::Node LoadExactly(const std::string& text) {
  Check(text, nullptr);
  return YAML::Load(text);
}

}  // namespace

YAML::Node LoadYaml(std::string_view text) {
  const std::vector<SurrogatePair> pairs = FindSurrogatePairs(text);
  if (pairs.empty()) return LoadExactly(std::string(text));
  // In a double-quoted scalar a pair means the same as the character itself or its eight-digit escape; in
  // any other place (a plain or single-quoted scalar, a block) the two spellings give different texts. So the
  // rewrite stands only where both spellings parse alike; lines keep their numbers for the error messages.
  std::exception_ptr rewrittenError;
  try {
    const std::string decoded = Rewrite(text, pairs, &Utf8);
    std::string trace;
    std::string escapedTrace;
    Check(decoded, &trace);
    Check(Rewrite(text, pairs, &EightDigitEscape), &escapedTrace);
    if (trace == escapedTrace) return YAML::Load(decoded);
  } catch (const YAML::Exception&) {
    rewrittenError = std::current_exception();
  }
  try {
    return LoadExactly(std::string(text));
  } catch (const YAML::Exception&) {
    // Names the fault that is left once the pairs are read, not a pair itself.
    if (rewrittenError) std::rethrow_exception(rewrittenError);
    throw;
  }
}

}  // namespace engine
