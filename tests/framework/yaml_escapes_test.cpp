#include "framework/helpers/yaml.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using Texts = std::vector<std::string>;

// A JSON writer spells a character beyond the basic plane as the escapes of two UTF-16 surrogates.
TEST(YamlEscapes, ASurrogatePairInADoubleQuotedScalarIsItsCharacter) {
  const std::pair<const char*, Texts> cases[] = {
      {R"(["a\uD83D\uDE00b"])", {"a\U0001F600b"}},
      {R"(["\ud83d\ude00\uD83C\uDFC1"])", {"\U0001F600\U0001F3C1"}},
      {R"(["\uDBFF\uDFFF", "\uD800\uDC00"])", {"\U0010FFFF", "\U00010000"}},
      {R"(["\u00e9\t\uD83D\uDE00\""])", {"é\t\U0001F600\""}},
      {"- \"multi\n  line \\uD83D\\uDE00\"", {"multi line \U0001F600"}},
      // An escaped backslash before it: the pair is text, not escapes.
      {R"(["\\uD83D\\uDE00"])", {R"(\uD83D\uDE00)"}},
      {R"(["\\\uD83D\uDE00"])", {"\\\U0001F600"}},
      // Outside a double-quoted scalar a backslash is only a character.
      {R"(['\uD83D\uDE00'])", {R"(\uD83D\uDE00)"}},
      {R"([a\uD83D\uDE00])", {R"(a\uD83D\uDE00)"}},
      {"- |\n  \\uD83D\\uDE00\n", {"\\uD83D\\uDE00\n"}},
      {"- x # \"\\uD83D\\uDE00\"", {"x"}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Yaml::Deserialize<Texts>(text), expected) << text;
  }
  const Records::Value map = Yaml::Parse(R"({"\uD83D\uDE00": "\uD83D\uDE01"})").root;
  ASSERT_EQ(map.items.size(), 1u);
  EXPECT_EQ(map.items[0].key, "\U0001F600");
  EXPECT_EQ(map.items[0].text, "\U0001F601");
}

TEST(YamlEscapes, ALoneSurrogateIsStillAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(["\uD83D"])", "line 1: "},
      {R"(["\uDE00"])", "line 1: "},
      {R"(["\uDE00\uD83D"])", "line 1: "},
      {R"(["\uD83D\u0041"])", "line 1: "},
      {R"(["\uD83D\uD83D\uDE00"])", "line 1: "},
      {"[\"\\uD83D\\uDE00\",\n \"\\uD83D\"]", "line 2: "},
      {"[\"\\uD83D\\uDE00\",\n [}", "line 2: "},
      {R"(["\uD83D)", "line 1: "},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Yaml::Parse(text, "reply"); },
                testing::ThrowsMessage<Records::Error>(testing::HasSubstr(std::string("reply: ") + message)))
        << text;
  }
}

}  // namespace
}  // namespace Velora
