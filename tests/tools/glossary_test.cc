// The plain glossary format: fields, separators, skipped lines, merging and its errors.
#include "compiler/glossary.h"

#include <gtest/gtest.h>

#include "compiler/source_error.h"

namespace zelvora::compiler {
namespace {

EntryLine L(std::string text) {
  return EntryLine{std::move(text)};
}

TEST(GlossaryTest, FieldsBecomeLinesAndTripleDashTheSeparator) {
  // The byte order mark has to go before the test for #, or the first line would become an entry,
  // as it has a tab. A line of only spaces and tabs is skipped like an empty one. Headwords are
  // trimmed, and \r does not end up in the last field.
  const std::string source =
      "\xEF\xBB\xBF# a comment\tthat has a tab\n"
      "Haus\t[n.]  -  house\t---\tnach Hause  -  home\n"
      "   \t \n"
      "\n"
      "gehen\tto go\t\tto walk\r\n"
      "  Stra\xC3\x9F"
      "e  \tstreet\n"
      "Haus\tbuilding\n"
      "x\t---\n"
      "y\t----\n";
  const GlossaryResult r = ParseGlossary(source, "g.tsv");
  ASSERT_EQ(r.entries.size(), 5u);
  EXPECT_EQ(r.entries[0].headword, "Haus");
  // The second "Haus" line joins the first entry. Its group has one line but the first has three,
  // so a separator is put between them, next to the one the source wrote as "---".
  EXPECT_EQ(r.entries[0].lines, (std::vector<EntryLine>{L("[n.]  -  house"), EntryLine::Separator(),
                                                        L("nach Hause  -  home"),
                                                        EntryLine::Separator(), L("building")}));
  EXPECT_EQ(r.entries[1].headword, "gehen");
  // An empty field between filled ones is kept as an empty line.
  EXPECT_EQ(r.entries[1].lines, (std::vector<EntryLine>{L("to go"), L(""), L("to walk")}));
  EXPECT_EQ(r.entries[2].headword,
            "Stra\xDF"
            "e");
  // Exactly three dashes make a separator, even as the only field; four dashes are text.
  EXPECT_EQ(r.entries[3].lines, (std::vector<EntryLine>{EntryLine::Separator()}));
  EXPECT_EQ(r.entries[4].lines, (std::vector<EntryLine>{L("----")}));
  EXPECT_EQ(r.stats.merged, 1);
}

TEST(GlossaryTest, ReplacesWhatTheFileCannotHoldAndCountsIt) {
  const GlossaryResult r = ParseGlossary(
      "\xCE\xB1-Teilchen\tFa\xC3\xA7"
      "ade \xCE\xB1\n",
      "g");
  ASSERT_EQ(r.entries.size(), 1u);
  EXPECT_EQ(r.entries[0].headword, "alpha-Teilchen");
  EXPECT_EQ(r.entries[0].lines, (std::vector<EntryLine>{L("Facade alpha")}));
  // Alpha is counted at each place, once in the headword and once in the translation.
  EXPECT_EQ(r.replaced.missing_in_cp1252, 2);
  EXPECT_EQ(r.replaced.unstorable_in_text, 1);
}

TEST(GlossaryTest, ErrorsNameTheLineAndTheProblem) {
  struct Case {
    std::string source;
    std::int64_t line;
    std::string problem;
  };
  // Comments and blank lines count towards the line number, and \r\n is one line end. A headword
  // of spaces is empty once trimmed, but is an error only because a translation follows; without
  // one the line would be blank and skipped. Empty fields are allowed beside a filled one, yet a
  // line with no filled field at all is refused.
  const Case cases[] = {
      {"a\tb\nno tab here\n", 2, "no translation (expected headword<TAB>line...)"},
      {"# c\n\n\tb\n", 3, "empty headword"},
      {"a\tb\n   \tb\n", 2, "empty headword"},
      {"a\t\t\n", 1, "every translation field is empty"},
      {"a\tb\nc\t\xC3(\n", 2, "not valid UTF-8"},
      {"a\tb\r\nc\td\x07\n", 2, "control character U+0007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      ParseGlossary(c.source, "my.tsv");
      ADD_FAILURE() << "no error";
    } catch (const SourceError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.problem(), c.problem);
      // The full message is the source name, the line and the problem, as in "my.tsv:2: empty
      // headword".
      EXPECT_EQ(std::string(e.what()), "my.tsv:" + std::to_string(c.line) + ": " + c.problem);
    }
  }
}

}  // namespace
}  // namespace zelvora::compiler
