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
      // Abbreviations hide their separators too; ordinary slashes do not.
      {"oder {conj} /o.; od./ | oder auch", " | ", {"oder {conj} /o.; od./", "oder auch"}},
      {"Mehrwertsteuer /MwSt.; MWSt./; Umsatzsteuer",
       "; ",
       {"Mehrwertsteuer /MwSt.; MWSt./", "Umsatzsteuer"}},
      {"account /acct; a/c/; bank account", "; ", {"account /acct; a/c/", "bank account"}},
      {"und/oder; er/sie; 24/7; w/o", "; ", {"und/oder", "er/sie", "24/7", "w/o"}},
      {"learned / learnt; learned / learnt off",
       "; ",
       {"learned / learnt", "learned / learnt off"}},
      {"Prozent / % /; Hundertstel", "; ", {"Prozent / % /", "Hundertstel"}},
      {"a /b; c", "; ", {"a /b", "c"}},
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

// Abbreviations as the Ding list writes them: a slash after a space (or at the start) before
// a character other than a space, up to a slash that ends a word. They leave the headword and
// stay in the annotations; ordinary slashes stay in the word.
TEST(BareHeadwordTest, AbbreviationsLeaveTheHeadwordOrdinarySlashesStay) {
  struct Case {
    std::string_view term, headword, annotations;
  };
  const Case cases[] = {
      {"oder {conj} /o.; od./", "oder", "[Konj.] /o.; od./"},
      {"in the afternoon /p.m.; pm; PM/", "in the afternoon", "/p.m.; pm; PM/"},
      {"zum Beispiel /z. B./", "zum Beispiel", "/z. B./"},
      {"Doktor der Medizin /Dr. med./", "Doktor der Medizin", "/Dr. med./"},
      {"Kilometer {pl} pro Stunde /km/h/", "Kilometer pro Stunde", "[Pl.] /km/h/"},
      {"schwarz/wei\xDF /sw, s/w/", "schwarz/wei\xDF", "/sw, s/w/"},
      {"junior /Jun., jun., Jnr, Jr/", "junior", "/Jun., jun., Jnr, Jr/"},
      {"\xF6"
       "ffnende eckige Klammer /[/",
       "\xF6"
       "ffnende eckige Klammer",
       "/[/"},
      {"kilometers per hour [Am.] /km/h/ /kmph/ /kph/", "kilometers per hour",
       "[Am.] /km/h/ /kmph/ /kph/"},
      // A comma that lists abbreviations goes with them; one before words joins them.
      {"Gesellschaft mit beschr\xE4nkter Haftung /GmbH/, /GesmbH/ [\xD6s.] [econ.]",
       "Gesellschaft mit beschr\xE4nkter Haftung", "/GmbH/ /GesmbH/ [\xD6s.] [econ.]"},
      {"autoclaved aerated concrete /AAC/, autoclaved cellular concrete /ACC/",
       "autoclaved aerated concrete, autoclaved cellular concrete", "/AAC/ /ACC/"},
      {"/GdbR/, BGB-Gesellschaft", "BGB-Gesellschaft", "/GdbR/"},
      {"(feste) Zusage {f}, etw. zu tun", "(feste) Zusage, etw. zu tun", "[f.]"},
      // Slashes that are no abbreviation.
      {"und/oder", "und/oder", ""},
      {"ein 30-Minuten-Lauf mit 10 km/h", "ein 30-Minuten-Lauf mit 10 km/h", ""},
      {"24/7 [coll.]", "24/7", "[coll.]"},
      {"w/o", "w/o", ""},
      {"learned / learnt by heart", "learned / learnt by heart", ""},
      {"Prozent {n} / % /", "Prozent / % /", "[n.]"},
      {"//.ed/ [slang]", "//.ed/", "[slang]"},  // the slang word, all slashes
      {"a /b", "a /b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const AnalysedTerm t = AnalyseTerm(c.term);
    EXPECT_EQ(t.headword, c.headword);
    EXPECT_EQ(t.annotations, c.annotations);
  }
}

TEST(BareHeadwordTest, QuotationMarksLeaveTheHeadwordAndStayInItsText) {
  // Windows-1252, as the compiler sees the UTF-8 source: 0x84 „, 0x93 “, 0x94 ”.
  struct Case {
    std::string_view term, headword;
  };
  const Case cases[] = {
      {"\"All my little ducklings\"", "All my little ducklings"},
      {"\x84"
       "Betriebsfahrt\x93 (Anzeige am Bus)",
       "Betriebsfahrt"},
      {"\x93"
       "Fasten seat belts\x94 {n}",
       "Fasten seat belts"},
      {"\" Hallo \"", "Hallo"},
      // Quoted parts go too, when the marks pair up.
      {"\"Yes\", he said, \"no\"", "Yes, he said, no"},
      {"\x84"
       "Wo gehst du hin?\x93 \x96 \x84Weg!\x93",
       "Wo gehst du hin? \x96 Weg!"},
      {"\"on\"-switch", "on-switch"},
      // A single quotation that opens the term goes; apostrophes stay.
      {"'A Doll's House'", "A Doll's House"},
      {"\x91"
       "Aeneid\x92",
       "Aeneid"},
      {"rock 'n' roll", "rock 'n' roll"},
      {"'tis", "'tis"},
      {"'All rise', intoned the usher.", "All rise, intoned the usher."},
      // Around the whole term, a stray mark inside stays.
      {"\"Tannh\xE4user and the Singers\x93 Contest\"",
       "Tannh\xE4user and the Singers\x93 Contest"},
      // Marks that do not pair up, or enclose nothing, stay.
      {"12\"", "12\""},
      {"\"\"", "\"\""},
      {"\x93"
       "a\x84",
       "\x93"
       "a\x84"},
      {"\"a\" b \"c", "\"a\" b \"c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const AnalysedTerm t = AnalyseTerm(c.term);
    EXPECT_EQ(t.headword, c.headword);
    EXPECT_NE(t.rendered.find_first_of("\"'\x84\x91\x92\x93\x94"), std::string::npos) << t.rendered;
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
