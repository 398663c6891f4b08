/*
 * Reads and writes the same records as JSON and YAML and checks that both formats agree. The field
 * macros list the members of each record, and a member whose key is absent keeps its default.
 * Failed reads must say which file, key path or line was at fault. Members that point to assets
 * are written as resource paths, which the last test follows through nested files.
 */
#include "framework/helpers/json.h"
#include "framework/helpers/yaml.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using engine::Resources;
using test::ThrowsText;
using testing::ElementsAre;

// Enums travel as numbers: Fancy is written as 1 and -1 reads back as Unset, while the word Fancy
// in a text is refused.
enum class Kind { Unset = -1, Plain, Fancy };

struct Part {
  std::string model = "standard";
  Kind kind = Kind::Plain;
  VELORA_FIELDS(model, kind)
  bool operator==(const Part&) const = default;
};

struct Placed {
  Vector2 size;
  Vector3 position;
  Quaternion rotation;
  Rgba color;
  VELORA_FIELDS(size, position, rotation, color)
  bool operator==(const Placed&) const = default;
};

struct Sample : Placed {
  // The trailing underscore avoids the C++ keyword; the key in the text is "default".
  bool default_ = false;
  int count = 7;
  int64_t time = 0;
  float weight = 0;
  std::vector<std::string> words;
  std::vector<Part> parts;
  std::optional<Part> spare;
  // Fields of the base sit in the same map as those of the derived record, so "size" stands beside
  // "count" and not inside an object of its own.
  VELORA_DERIVED_FIELDS(Placed, default_, count, time, weight, words, parts, spare)
  bool operator==(const Sample&) const = default;
};

TEST(Records, BothFormatsFillByNameAndKeepDefaultsOfAbsentKeys) {
  // The time is 2^53 + 1, which a double cannot hold, so it has to be read as a whole number. A
  // position with only z leaves x and y at 0, a color of three numbers gets alpha 1, and the
  // absent count stays 7. The text serves both readers because YAML accepts this JSON as its flow
  // style.
  const char* text = R"({"default": true, "unknown": [{}], "time": 9007199254740993, "weight": 1e-2,
    "size": [1, 2], "position": {"z": 3}, "rotation": [0, 1, 0, 0], "color": [0.5, 0, 1], "spare": null,
    "parts": [{"kind": -1}, {"model": "tall"}]})";
  const Sample expected{
      {{1, 2}, {0, 0, 3}, {0, 1, 0, 0}, {0.5f, 0, 1, 1}}, true, 7, 9007199254740993, 0.01f, {},
      {{"standard", Kind::Unset}, {"tall", Kind::Plain}}};
  EXPECT_EQ(Json::Deserialize<Sample>(text), expected);
  EXPECT_EQ(Yaml::Deserialize<Sample>(text), expected);
}

TEST(Records, WrittenTextReadsBackUnchanged) {
  // The values are picked to break careless writers: a float below the normal range, the ends of
  // both integer types, and a third, which needs nine digits to survive. Unquoted, "null", "~" and
  // "007" could turn into other values in YAML, and the text with a colon, quotes, a hash and a
  // line end needs escapes.
  const Sample sample{{{1, 2}, {0.1f, -1e-40f, 3e30f}, {0, 1, 0, 0}, {0.5f, 0, 1, 0.25f}},
                      true,
                      INT32_MIN,
                      INT64_MAX,
                      1.0f / 3,
                      {"", "null", "~", "007", "a: \"b\" # c\n", " é"},
                      {{"tall", Kind::Fancy}},
                      Part{}};
  EXPECT_EQ(Json::Deserialize<Sample>(Json::Serialize(sample)), sample);
  EXPECT_EQ(Yaml::Deserialize<Sample>(Yaml::Serialize(sample)), sample);
  EXPECT_EQ(Yaml::Deserialize<Sample>(Yaml::Serialize({.flowStyle = true}, sample)), sample);
  EXPECT_EQ(Json::Serialize(sample.parts), R"([{"model":"tall","kind":1}])");
  EXPECT_EQ(Yaml::Serialize(sample.parts[0]), "model: tall\nkind: 1\n");
}

TEST(Records, ErrorsNameTheFileAndTheKeyPath) {
  // Wrong values are reported by key path with indexes from 0, so the second part gives
  // "parts[1].kind", while broken syntax is reported by line. 2147483648 is one more than a 32-bit
  // integer holds, and 1e39 lies above the largest float, about 3.4e38. In the case with two
  // parts, the kind of the first does not count as a repeat for the second, a value spelled "kind"
  // is no key, and the quoted 'kind' equals the plain one. The list that contains itself must end
  // in an error and not in endless recursion.
  const std::pair<const char*, const char*> cases[] = {
      {"count: 1.5", "count: expected a 32-bit whole number, found \"1.5\""},
      {"count: 2147483648", "count: expected a 32-bit"},
      {"weight: nan", "weight: expected a number"},
      {"weight: 1e39", "weight: expected a smaller number"},
      {"default: maybe", "default: expected true or false"},
      {"parts: [{}, {kind: Fancy}]", "parts[1].kind: expected a 32-bit"},
      {"parts: {kind: 1}", "parts: expected a list"},
      {"words: [[a]]", "words[0]: expected a text"},
      {"position: [1, 2]", "position: expected 3 numbers"},
      {"color: {g: x}", "color.g: expected a number"},
      {"just some text", "expected a map"},
      {"count: 1\nwords: [a}", "line 2: "},
      {"count: 1\nwords: [a, a]\ncount: 2", "line 3: the key \"count\" is repeated"},
      {"parts:\n- {kind: 1}\n- {kind: ~, model: kind,\n   'kind': 0}",
       "line 4: the key \"kind\" is repeated"},
      {"  count: 1\nweight: 2", "line 2: text after the end of the document"},
      {",", "line 1: text after the end of the document"},
      {"spare:\n  model: \"tall\ncount: 1\n", "line 4: illegal EOF in scalar"},
      {"words: &loop [*loop]", "line 1: the document is too deep"},
  };
  for (const auto& [text, message] : cases) {
    // The same path is registered anew for each case, so the read that follows sees the text of
    // its own row.
    Resources::RegisterText("Data/sample", text);
    EXPECT_THAT(
        [] { Yaml::DeserializeFile<Sample>("Data/sample"); },
        testing::ThrowsMessage<Records::Error>(testing::HasSubstr(std::string("Data/sample: ") + message)));
  }
  Resources::RegisterText("Data/sample", "{\"count\": }");
  EXPECT_THAT([] { Json::DeserializeFile<Sample>("Data/sample"); }, ThrowsText("Data/sample: "));
  EXPECT_THAT([] { Json::DeserializeFile<Sample>("Data/none"); }, ThrowsText("\"Data/none\" is missing"));
  // The inner "b" and the outer "b" belong to different objects and do not clash; only the second
  // "a" does.
  EXPECT_THAT([] { Json::Parse(R"({"a": {"b": 1}, "b": 2, "a": 3})"); }, ThrowsText("\"a\" is repeated"));
  EXPECT_THAT([] { Json::Parse(std::string(1000, '[') + std::string(1000, ']')); }, ThrowsText("too deep"));
}

struct Picture : engine::Asset {};

// Its text holds the path of a picture, so loading a chunk loads a second asset in turn.
struct Chunk : engine::Asset {
  std::shared_ptr<Picture> picture;
  VELORA_FIELDS(picture)
};

using Chunks = std::vector<std::shared_ptr<Chunk>>;

TEST(Records, AssetsAreNamedByPathAndShared) {
  Resources::Register("Art/sky", [] { return std::make_shared<Picture>(); });
  Resources::RegisterText("Chunks/a", R"({"picture": "Art/sky"})");
  Resources::RegisterText("Chunks/broken", R"({"picture": "Art/sea"})");

  const auto chunks = Yaml::Deserialize<Chunks>("[Chunks/a, '', Chunks/a]");
  const auto chunk = Records::LoadAsset<Chunk>("Chunks/a");
  // Shared pointers compare by address, so the first and last entries and the chunk loaded
  // directly must be one object.
  EXPECT_THAT(chunks, ElementsAre(chunk, nullptr, chunk));
  EXPECT_EQ(chunk->name, "a");
  EXPECT_EQ(chunk->picture, Resources::Load<Picture>("Art/sky"));

  // "Art/sky" exists but is a Picture and not a Chunk, hence the other message. For the broken
  // chunk the error names the whole way: the list index, the file, the key in it and the path that
  // was not found.
  const std::pair<const char*, const char*> cases[] = {
      {"[Chunks/b]", "[0]: \"Chunks/b\" names no resource"},
      {"[Art/sky]", "[0]: \"Art/sky\" names no resource of the right kind"},
      {"[Chunks/broken]", "[0]: Chunks/broken: picture: \"Art/sea\" names no resource"},
      {"[../outside]", "[0]: "},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Yaml::Deserialize<Chunks>(row.first); }, ThrowsText(row.second));
  }
}

}  // namespace
}  // namespace Velora
