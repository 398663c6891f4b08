/*
 * Exercises the API client from call to parsed result without a network. The fixture registers
 * itself as the HTTP transport, so a call ends in its `Send`, which keeps the request as text and
 * holds the callback. A test then compares that text, or passes a hand-made response to the
 * callback and looks at the value or exception in the task. Only the latest callback is kept, so a
 * call has to be answered before the next one is started.
 */
#include "engine/platform/http.h"
#include "framework/services/accounts.h"
#include "integrations/api/exceptions.h"
#include "integrations/api/remote_settings.h"
#include "tests/support/support.h"

namespace Velora::Packages::Api {
namespace {

namespace Sdk = Applications::Settings;

class Backend : public testing::Test, engine::HttpTransport {
 protected:
  // The values set here come back in the expected requests: the domain as the end of each host, 57
  // as `build=57` and 1.2 as `version=1.2`. They have to be in place before a test makes its first
  // call.
  Backend() {
    Set(this);
    engine::Resources::RegisterText(Accounts::filePath, "backendDomain: studio.test");
    engine::Resources::RegisterText("Settings/build", "id: 57");
    Api::version() = "1.2";
  }
  // Unhooks the transport, or a later request would reach a destroyed fixture.
  ~Backend() override { Set(nullptr); }

  void Send(const engine::HttpRequest& request, Callback done) override {
    sent = request.method + " " + request.uri;
    answer = std::move(done);
  }

  // The call that makes `task` runs while the arguments are evaluated, so `answer` already belongs
  // to it here. A failed task throws from `result()`, which lets callers expect exceptions from
  // this helper.
  template <class T>
  T ResultOf(const engine::Task<T>& task, const engine::HttpResponse& reply) {
    EXPECT_FALSE(task.isCompleted());
    answer(reply);
    return task.result();
  }

  // These pairs close every query, after the call's own. `token` goes in as it is, so a caller
  // passes it already percent-encoded.
  static std::string FixedPairs(const std::string& token = "") {
    return "mode=production&token=" + token + "&platform=android&version=1.2&format=json";
  }

  std::string sent;
  Callback answer;
};

TEST_F(Backend, BuildsExactRequests) {
  const std::string bundle = "?bundle=com.velora.race&";
  // Each start ends in "&", where the fixed pairs join on. Values are encoded byte by byte: "é" is
  // two bytes in UTF-8 and gives %C3%A9, a space gives %20 rather than "+", and "-._~" stays as it
  // is.
  const std::pair<std::function<void()>, std::string> requests[] = {
      {[] { Settings::Settings::Get(); }, "GET https://versions.studio.test/base" + bundle},
      {[] { Sdk::GameAnalytics::Get(); }, "GET https://versions.studio.test/gameanalytics" + bundle},
      {[] { Exceptions::Create("&=#+ é", "a\n-._~"); },
       "PUT https://exceptions.studio.test/?build=57&condition=%26%3D%23%2B%20%C3%A9&trace=a%0A-._~&"},
      {[] { Exceptions::Update(9, "x"); }, "PATCH https://exceptions.studio.test/comment?id=9&comment=x&"},
      {[] {
         // In a path the slash survives while "?" and "#" are encoded, so they cannot start a
         // query or a fragment. A key with two values is written twice.
         Api::Get("s", "a/b?c#", {{"k&", {"1", "2"}}});
       },
       "GET https://s.studio.test/a/b%3Fc%23?k%26=1&k%26=2&"},
  };
  for (const auto& [request, start] : requests) {
    request();
    EXPECT_EQ(sent, start + FixedPairs());
  }
}

TEST_F(Backend, TheTokenIsSentWhileItsObjectLives) {
  {
    Api::Token token("s&t");
    // `Dispose` alone does not withdraw the token: the next request still carries it, and only the
    // end of the scope takes it away.
    token.Dispose();
    Api::Get("s", "");
    EXPECT_THAT(sent, testing::EndsWith(FixedPairs("s%26t")));
  }
  Api::Get("s", "");
  EXPECT_THAT(sent, testing::EndsWith(FixedPairs()));
}

TEST_F(Backend, ClassifiesRepliesAndNeverRepeatsTheToken) {
  // Both token values are blanked in the quoted path, the caller's own parameter as well as the
  // fixed one.
  const std::string unusable =
      "API response cannot be processed.\nPlease review your request:\n"
      "Requested path: https://s.studio.test/p?token=&" +
      FixedPairs() + "\nResponse content: ";
  // An `error` record with a message decides before the status does, so 403 is a refusal here,
  // while a null error counts as none. Otherwise the reply needs a completed transfer, a good
  // status and exactly one readable document; a closing "..." and a comment may follow it. The
  // token is cut out in its plain, percent-encoded and JSON-escaped forms: "<se/cret> expired"
  // becomes "<> expired".
  const std::pair<engine::HttpResponse, std::string> replies[] = {
      {{true, 200, R"({"id": 1})"}, R"(text: {"id": 1})"},
      {{true, 201, "error: null"}, "text: error: null"},
      {{true, 200, R"({"error": {"code": 4, "message": "no such bundle"}})"}, "refused: no such bundle"},
      {{true, 403, "error: {message: '<se/cret> expired'}"}, "refused: <> expired"},
      {{true, 500, "id: 1"}, unusable + "id: 1"},
      {{true, 200, "<html>hello</html>"}, unusable + "<html>hello</html>"},
      {{true, 200, "{broken: ["}, unusable + "{broken: ["},
      {{true, 200, "{id: 1} <b>Fatal</b>"}, unusable + "{id: 1} <b>Fatal</b>"},
      {{true, 200, "{id: 1}{error: {}}"}, unusable + "{id: 1}{error: {}}"},
      {{true, 200, "{id: 1},"}, unusable + "{id: 1},"},
      {{true, 200, "---\n{id: 1}\r\n...\n# end\n"}, "text: ---\n{id: 1}\r\n...\n# end\n"},
      {{true, 200, ""}, unusable},
      {{false, 200, "id: 1"}, unusable + "id: 1"},
      {{true, 404, "no /p?t=se%2Fcret"}, unusable + "no /p?t="},
      {{true, 401, R"({"bad": "se\/cret"})"}, unusable + R"({"bad": ""})"},
  };
  for (const auto& [reply, expected] : replies) {
    std::optional<Api::Token> token("se/cret");
    const Api::Reply task = Api::Get("s", "p", {{"token", {"the caller's"}}});
    token.reset();  // the reply may outlive it
    std::string outcome;
    try {
      outcome = "text: " + ResultOf(task, reply);
    } catch (const RequestException& error) {
      outcome = std::string("refused: ") + error.what();
    } catch (const ResponseException& error) {
      outcome = error.message();
      // `what()` gives only the size of the content; the content itself is left to `message()`.
      EXPECT_THAT(error.what(), testing::MatchesRegex(".*token=&.*: [0-9]+ bytes, withheld"));
    }
    EXPECT_EQ(outcome, expected);
  }
}

TEST_F(Backend, TypedCallsReadTheirRecords) {
  const auto ok = [](const char* body) { return engine::HttpResponse{true, 200, body}; };
  // A key that the record does not know, here "extra", does not make the reading fail.
  EXPECT_EQ(ResultOf(Settings::Settings::Get(), ok(R"({"meta": {"index": "7"}, "extra": 1})")).meta.index,
            "7");
  EXPECT_TRUE(ResultOf(Sdk::Tulvex::Get(), ok("enableNotifications: true")).enableNotifications);
  EXPECT_EQ(ResultOf(Sdk::Ironsource::Get(), ok("a: b")), "a: b");
  EXPECT_EQ(ResultOf(Exceptions::Create("c", "t"), ok(R"({"id": 31})")).id, 31);
  // The same text form that the settings calls accept is refused here: this record is read from
  // JSON only.
  EXPECT_THROW(ResultOf(Exceptions::Create("c", "t"), ok("id: 31")), Records::Error);
  EXPECT_THROW(ResultOf(Sdk::Admob::Get(), ok("error: {code: 1}")), RequestException);
}

TEST_F(Backend, AnEmojiInJsonEscapesIsReadAndALoneHalfOfOneRefused) {
  const auto ok = [](const char* body) { return engine::HttpResponse{true, 200, body}; };
  // The raw string keeps the escapes as typed. The two halves make one character: 0x3C from the
  // first, shifted by ten bits, plus 0x3C1 from the second, plus 0x10000, is 0x1F3C1.
  const char* emoji = R"({"meta": {"index": "\uD83C\uDFC1 7"}})";
  EXPECT_EQ(ResultOf(Api::Get("s", "p"), ok(emoji)), emoji);
  EXPECT_EQ(ResultOf(Settings::Settings::Get(), ok(emoji)).meta.index, "\U0001F3C1 7");
  // Even a call that returns plain text parses the reply first, so the lone half fails here too.
  EXPECT_THROW(ResultOf(Api::Get("s", "p"), ok(R"({"meta": {"index": "\uD83C 7"}})")), ResponseException);
}

TEST_F(Backend, AReadersErrorDoesNotQuoteTheToken) {
  std::optional<Api::Token> token("se/cret");
  // The first reply arrives while the token lives, the second after it is gone though its request
  // was sent before. Both reader's messages must show the quoted value without the token.
  const auto report = Exceptions::Create("c", "t");
  answer({true, 200, R"({"id": "<se/cret>"})"});
  const auto settings = Sdk::Tulvex::Get();
  token.reset();
  answer({true, 200, "enableNotifications: <se/cret>"});
  EXPECT_THAT([&] { report.result(); }, test::ThrowsText("found \"<>\""));
  EXPECT_THAT([&] { settings.result(); }, test::ThrowsText("found \"<>\""));
}

TEST_F(Backend, AListenerThatThrowsDoesNotLeaveTheOthersWaiting) {
  const Api::Reply reply = Api::Get("s", "p");
  // The throwing listener is attached first, so `Map` gets its turn only if the exception is
  // caught in between. It ends up among the logged errors, with "key: private" counted as 12
  // bytes.
  reply.ContinueWith([](const Api::Reply& done) { done.result(); });
  const auto length = reply.Map([](const std::string& text) { return text.size(); });
  answer({true, 500, "key: private"});
  EXPECT_THROW(length.result(), ResponseException);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::EndsWith("12 bytes, withheld")));
}

TEST_F(Backend, SendsNothingWithoutABuildRecordOrToAnotherHost) {
  // Replaces the record that the fixture registered. The failure waits in the task instead of
  // leaving `Create`.
  engine::Resources::RegisterText("Settings/build", "");
  const auto report = Exceptions::Create("c", "t");
  EXPECT_THAT([&] { report.result(); }, test::ThrowsText("Build info is only available"));
  // The slash would end the host early and push the studio's domain into the path.
  const auto stray = Api::Get("elsewhere.test/", "");
  EXPECT_THROW(stray.result(), std::invalid_argument);
  EXPECT_EQ(sent, "");
}

}  // namespace
}  // namespace Velora::Packages::Api
