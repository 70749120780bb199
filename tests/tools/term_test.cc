// Taking Ding terms apart: splitting outside brackets, headwords without their annotations,
// and the text shown for a term. Source text is Windows-1252, hence the \xNN escapes.
#include "compiler/term.h"

#include <gtest/gtest.h>

namespace zelvora::compiler {
namespace {

using Parts = std::vector<std::string_view>;

TEST(SplitOutsideBracketsTest, SeparatorsInsideBracketsDoNotSplit) {
  struct Case {
    std::string_view text, separator;
    Parts parts;
  };
  const Case cases[] = {
      {"a; b; c", "; ", {"a", "b", "c"}},
      {"to go {went; gone}; to walk", "; ", {"to go {went; gone}", "to walk"}},
      {"mit {prp; +Dat.}; bei", "; ", {"mit {prp; +Dat.}", "bei"}},
      {"x (a; b [c; d]) ; y", "; ", {"x (a; b [c; d]) ", "y"}},
      {"Haus {n} | H\xE4user {pl}", " | ", {"Haus {n}", "H\xE4user {pl}"}},
      {"x <a | b> | y", " | ", {"x <a | b>", "y"}},
      // An opening bracket that never closes is plain text and hides nothing.
      {"Dicke (> 0,25 mm; a; b", "; ", {"Dicke (> 0,25 mm", "a", "b"}},
      {"Smiley /:-)/; smily", "; ", {"Smiley /:-)/", "smily"}},
      {"{a; {b; c}; d}; e", "; ", {"{a; {b; c}; d}", "e"}},
      {"", "; ", {""}},
      {"a; ", "; ", {"a", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitOutsideBrackets(c.text, c.separator), c.parts);
  }
}

TEST(BareHeadwordTest, RemovesAnnotationsKeepsTheWordAsWritten) {
  struct Case {
    std::string_view term, headword;
  };
  const Case cases[] = {
      {"Haus {n}", "Haus"},
      {"Aal {m} (auf der Speisekarte) [cook.]", "Aal"},
      {"Aalartige {pl} (Anguilliformes) (zoologische Ordnung)", "Aalartige"},
      {"jds. Haus {n} in der Stadt", "jds. Haus in der Stadt"},
      {"(sich) freuen {vr}", "(sich) freuen"},
      {"to go (the) whole hog", "to go (the) whole hog"},
      {"to go {went; gone}", "to go"},
      {"to scrape together <> sth.", "to scrape together sth."},
      {"eel trap; weel [archaic] <weely>", "eel trap; weel"},
      {"Dihydrotestosteron /DHT/", "Dihydrotestosteron"},
      {"er/sie geht", "er/sie geht"},
      {"einen Vorrat / Vorr\xE4te / ein Lager", "einen Vorrat / Vorr\xE4te / ein Lager"},
      {"Androstenol (Pheromon) {n}", "Androstenol"},
      {"  Reihenh\xE4user {pl}  ", "Reihenh\xE4user"},
      {"(Geb\xE4ude)", "(Geb\xE4ude)"},  // all comment: kept rather than lost
      {"{n}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    EXPECT_EQ(BareHeadword(c.term), c.headword);
  }
}

TEST(GrammarLabelTextTest, LabelsWithATokenBecomeIt) {
  struct Case {
    std::string_view content;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"f", " [f.]"},
      {"m", " [m.]"},
      {"n", " [n.]"},
      {"pl", " [Pl.]"},
      {"vt", " [v/t.]"},
      {"vi", " [v/i.]"},
      {"adj", " [Adj.]"},
      {"adv", " [Adv.]"},
      {"prp", " [Pr\xE4p.]"},
      {"conj", " [Konj.]"},
      {"pron", " [Pron.]"},
      {"interj", " [Interj.]"},
      {"+Dat.", " [Dat.]"},
      {"+Akk.", " [Akk.]"},
      {"+Gen.", " [Gen.]"},
      {"prp; +Dat.", " [Pr\xE4p.] [Dat.]"},
      {"m,f", " [m.]/[f.]"},
      {"vr", std::nullopt},
      {"v", std::nullopt},
      {"num", std::nullopt},
      {"went; gone", std::nullopt},
      {"prp; +Dativ", std::nullopt},  // one unknown part keeps the whole label as text
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(GrammarLabelText(c.content), c.text);
  }
}

TEST(RenderTermTest, TermTextAndAnnotations) {
  struct Case {
    std::string_view term, rendered, annotations;
  };
  const Case cases[] = {
      {"Haus {n}", "Haus [n.]", "[n.]"},
      {"Aal {m} (auf der Speisekarte) [cook.]", "Aal [m.] (auf der Speisekarte) [cook.]",
       "[m.] (auf der Speisekarte) [cook.]"},
      {"to go {went; gone}", "to go {went; gone}", "{went; gone}"},
      {"gehen {vi}", "gehen [v/i.]", "[v/i.]"},
      {"mit {prp; +Dat.}", "mit [Pr\xE4p.] [Dat.]", "[Pr\xE4p.] [Dat.]"},
      {"Haus {n} ohne Aufzug", "Haus [n.] ohne Aufzug", "[n.]"},
      {"to scrape together <> sth.", "to scrape together sth.", ""},
      {"dropout <drop-out> <drop out>", "dropout", ""},
      {"Dihydrotestosteron /DHT/", "Dihydrotestosteron /DHT/", "/DHT/"},
      {"(sich) freuen {vr}", "(sich) freuen {vr}", "{vr}"},
      {"house", "house", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    EXPECT_EQ(RenderTerm(c.term), c.rendered);
    EXPECT_EQ(RenderAnnotations(c.term), c.annotations);
    const AnalysedTerm t = AnalyseTerm(c.term);
    EXPECT_EQ(t.rendered, c.rendered);
    EXPECT_EQ(t.annotations, c.annotations);
    EXPECT_EQ(t.headword, BareHeadword(c.term));
  }
}

}  // namespace
}  // namespace zelvora::compiler
