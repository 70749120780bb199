// The viewer's command line and the search text that a word from outside becomes.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "browser/form/main_form.h"
#include "shell/look_up.h"

namespace zelvora {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsTheWordTheSourceAndTheDirection) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    WordSource source;
    std::string word;
    // 1 for --de, 0 for --en, and nullopt when neither is given, which is not the same as 0.
    std::optional<int> direction;
  };
  // Giving --en twice is harmless, but --de with --en is an error, and so is --selection with
  // --clipboard or with a word. Several words are joined with one space. After "--" everything is
  // a word, even "--help", and a lone "-" is a word too. "--selections" fails because options are
  // matched whole, not by their beginning.
  const Case cases[] = {
      {{}, Action::kRun, WordSource::kNone, "", std::nullopt},
      {{"Haus"}, Action::kRun, WordSource::kArgument, "Haus", std::nullopt},
      {{"--de", "Haus"}, Action::kRun, WordSource::kArgument, "Haus", 1},
      {{"house", "--en"}, Action::kRun, WordSource::kArgument, "house", 0},
      {{"--en", "--en", "ice", "cream"}, Action::kRun, WordSource::kArgument, "ice cream", 0},
      {{"--", "--de"}, Action::kRun, WordSource::kArgument, "--de", std::nullopt},
      {{"-"}, Action::kRun, WordSource::kArgument, "-", std::nullopt},
      {{"--selection"}, Action::kRun, WordSource::kSelection, "", std::nullopt},
      {{"--de", "--clipboard"}, Action::kRun, WordSource::kClipboard, "", 1},
      {{"--de"}, Action::kRun, WordSource::kNone, "", 1},
      {{"Haus", "--help"}, Action::kHelp, WordSource::kNone, "", std::nullopt},
      {{"-h"}, Action::kHelp, WordSource::kNone, "", std::nullopt},
      {{"--version"}, Action::kVersion, WordSource::kNone, "", std::nullopt},
      {{"--", "--help"}, Action::kRun, WordSource::kArgument, "--help", std::nullopt},
      {{"-x"}, Action::kUsageError, WordSource::kNone, "", std::nullopt},
      {{"--selections"}, Action::kUsageError, WordSource::kNone, "", std::nullopt},
      {{"--de", "--en", "Haus"}, Action::kUsageError, WordSource::kNone, "", std::nullopt},
      {{"--selection", "--clipboard"}, Action::kUsageError, WordSource::kNone, "", std::nullopt},
      {{"--selection", "Haus"}, Action::kUsageError, WordSource::kNone, "", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets keep the arguments apart in a failure message: [ice][cream] is two arguments,
    // [ice cream] would be one.
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // Help, version and usage errors are judged by their action alone; the other columns of those
    // rows are fillers and are not compared.
    if (line.action != Action::kRun) continue;
    EXPECT_EQ(line.source, c.source);
    EXPECT_EQ(line.word, c.word);
    EXPECT_EQ(line.direction, c.direction);
  }
}

TEST(CommandLineTest, AUsageErrorNamesTheArgument) {
  // The problem comes without the "zelvora: " prefix, which is there once the start prints it.
  EXPECT_EQ(ParseCommandLine({"Haus", "--frobnicate"}).problem, "unknown option --frobnicate");
  EXPECT_NE(UsageText().find("--selection|--clipboard"), std::string_view::npos);
  EXPECT_NE(HelpText().find("--clipboard"), std::string_view::npos);
  // rfind with position 0 can match at the beginning only, so this tests a prefix and leaves the
  // version that follows open.
  EXPECT_EQ(VersionText().rfind("zelvora (Zelvora) ", 0), 0u) << VersionText();
}

TEST(SearchTextTest, TrimsMakesOneLineAndSpellsWindows1252AsTypingWould) {
  struct Case {
    std::string from;
    std::string text;
  };
  // The expected texts are Windows-1252 bytes: ü is C3 BC in UTF-8 and FC here. A character
  // without such a byte gives one "?" however long it was, so the emoji's four bytes become a
  // single one. Some literals are split because a hex escape would swallow a following "e" or "a"
  // as another digit.
  const Case cases[] = {
      {"Haus", "Haus"},
      {"  \tHaus\n", "Haus"},
      {"ice\n  cream", "ice cream"},
      {"\xC2\xA0gr\xC3\xBC\xC3\x9F"
       "e\xE2\x80\x89",
       "gr\xFC\xDF"
       "e"},                                             // NBSP, thin space
      {"\xE2\x80\x9EHaus\xE2\x80\x9C", "\x84Haus\x93"},  // „Haus“
      {"\xCE\xB1-Strahl", "?-Strahl"},                   // α
      {"\xF0\x9F\x98\x80 Hund", "? Hund"},               // one emoji, one "?"
      {"\xFF"
       "ab",
       "?ab"},  // malformed UTF-8
      {" \n\t ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(SearchTextFrom(c.from), c.text);
  }
}

TEST(SearchTextTest, TakesAtMostTheSearchBoxsLength) {
  const std::string long_text(kEdit1MaxLength + 100, 'a');
  EXPECT_EQ(SearchTextFrom(long_text).size(), static_cast<std::size_t>(kEdit1MaxLength));
  // Two-byte UTF-8 characters are one box character each.
  std::string umlauts;
  // Five characters too many, in twice as many bytes. The limit has to be applied after the
  // conversion: counted in UTF-8 bytes it would leave the box about half full.
  for (int i = 0; i < kEdit1MaxLength + 5; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(SearchTextFrom(umlauts), std::string(kEdit1MaxLength, '\xE4'));
}

TEST(LookupRequestTest, AnEmptySelectionStartsAsUsualAndSaysSo) {
  CommandLine line = ParseCommandLine({"--de", "--selection"});
  std::string notice;
  // The text trims to nothing, and --de alone does not make a request.
  EXPECT_EQ(RequestFrom(line, " \n ", &notice), std::nullopt);
  EXPECT_EQ(notice, "zelvora: the selection is empty; nothing to look up");
  // Emptied so that the next check shows that a usable word leaves no notice.
  notice.clear();
  EXPECT_EQ(RequestFrom(line, " Hund ", &notice), (LookupRequest{1, "Hund"}));
  EXPECT_EQ(notice, "");
  EXPECT_EQ(RequestFrom(ParseCommandLine({}), "", &notice), std::nullopt) << "a plain start";
  EXPECT_EQ(notice, "");
}

TEST(LookupRequestTest, TheHandedOverBytesComeBackAsTheRequestAndNothingElseIsTaken) {
  // The three cover no direction, 0 and 1: a missing direction must not come back as 0.
  for (const LookupRequest& request :
       {LookupRequest{std::nullopt, "Haus"}, LookupRequest{0, "ice cream"},
        LookupRequest{1,
                      "gr\xFC\xDF"
                      "e"}}) {
    SCOPED_TRACE(request.text);
    EXPECT_EQ(DecodeLookupRequest(EncodeLookupRequest(request)), request);
  }
  const std::string good = EncodeLookupRequest({1, "Haus"});
  // Cutting four bytes removes "Haus" and leaves a message without a word; the "x" spoils the
  // first byte.
  for (const std::string& bad : {std::string(), std::string("Haus"),
                                 good.substr(0, good.size() - 4), "x" + good.substr(1), [&] {
                                   std::string wrong_direction = good;
                                   // Five from the end is the byte just before the four letters of
                                   // "Haus".
                                   wrong_direction[good.size() - 5] = '7';
                                   return wrong_direction;
                                 }()}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(DecodeLookupRequest(bad), std::nullopt);
  }
  // Nine characters over the limit: the request is still taken, with its text cut to the box's
  // length.
  const std::string too_long = EncodeLookupRequest({0, std::string(kEdit1MaxLength + 9, 'b')});
  EXPECT_EQ(DecodeLookupRequest(too_long)->text.size(), static_cast<std::size_t>(kEdit1MaxLength));
}

}  // namespace
}  // namespace zelvora
