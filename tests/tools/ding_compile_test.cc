// The Ding line splitter and the groups of translation lines that each line gives.
#include <gtest/gtest.h>

#include <stdexcept>

#include "compile_paths.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/source_error.h"

namespace zelvora::compiler {
namespace {

using Senses = std::vector<Sense>;

// The outer list has one item for each sense between " | ", the inner one for each synonym between
// "; ". Umlauts are single bytes such as \xE4 here, because ParseDingLine works on converted text,
// while CompileDing takes UTF-8.
struct LineCase {
  std::string_view line;
  Senses german, english;
};

// Taking the array by reference lets the compiler deduce N, so a case added to a table is run
// without a count to update.
template <std::size_t N>
void ExpectSplits(const LineCase (&cases)[N]) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const DingLine parsed = ParseDingLine(c.line);
    EXPECT_EQ(parsed.sides[kGermanSide], c.german);
    EXPECT_EQ(parsed.sides[kEnglishSide], c.english);
  }
}

// Both sides must end up with the same number of senses, since sense i of one side translates
// sense i of the other. That is why "a (x | y) :: b" must not split in the bracket, which would
// give two senses against one, and why the empty sense in "a |  | c" is kept: without it "c" would
// pair with "y" instead of "z".
TEST(ParseDingLineTest, SplitsSidesSensesAndSynonyms) {
  const LineCase cases[] = {
      {"Aalbestand {m} | Aalbest\xE4nde {pl} :: eel stock | eel stocks",
       {{"Aalbestand {m}"}, {"Aalbest\xE4nde {pl}"}},
       {{"eel stock"}, {"eel stocks"}}},
      {"und {conj} (fragend) | und dann? :: and; then | (and) what then?; then what?",
       {{"und {conj} (fragend)"}, {"und dann?"}},
       {{"and", "then"}, {"(and) what then?", "then what?"}}},
      // Separators inside brackets, the grammar of English verbs included.
      {"geben {vt} :: to give {gave; given}", {{"geben {vt}"}}, {{"to give {gave; given}"}}},
      {"mit {prp; +Dat.} | x :: with | y", {{"mit {prp; +Dat.}"}, {"x"}}, {{"with"}, {"y"}}},
      {"a (x | y) :: b", {{"a (x | y)"}}, {{"b"}}},
      // Doubled spaces and empty hidden keys stay inside the synonym, trimmed at its ends.
      {"Haus {n} |  H\xE4user {pl} :: house | houses",
       {{"Haus {n}"}, {"H\xE4user {pl}"}},
       {{"house"}, {"houses"}}},
      {"abknapsen :: to scrape together <> sth.",
       {{"abknapsen"}},
       {{"to scrape together <> sth."}}},
      // A bracket that wrongly spans both sides hides the only " :: "; it still divides them.
      {"Jahrg\xE4nge (der Zeit :: 1950er) x", {{"Jahrg\xE4nge (der Zeit"}}, {{"1950er) x"}}},
      // An empty sense pairs with its partner all the same.
      {"a |  | c :: x | y | z", {{"a"}, {}, {"c"}}, {{"x"}, {"y"}, {"z"}}},
  };
  ExpectSplits(cases);
}

// Abbreviations between slashes hide their "; " like brackets; slashes between words
// ("und/oder", "km/h", "er/sie"), spaced slashes ("/ % /") and a slash before a separator
// hide nothing. Lines from the Ding list, shortened.
TEST(ParseDingLineTest, AbbreviationsHideTheirSeparatorsOrdinarySlashesDoNot) {
  // A slash opens an abbreviation only at the start of a word and closes it only at the end of
  // one. In "/acct; a/c/; bank account" the slash in "a/c" has a letter after it and closes
  // nothing, while the one before the second "; " does, so the text gives two synonyms and not
  // three. In "learned / learnt by heart; learned / learnt off by heart" a spaced slash that
  // opened one would hide the "; " and leave one synonym instead of two.
  const LineCase cases[] = {
      {"oder {conj} /o.; od./ | oder auch :: or | or perhaps",
       {{"oder {conj} /o.; od./"}, {"oder auch"}},
       {{"or"}, {"or perhaps"}}},
      {"Mehrwertsteuer {f} /MwSt.; MWSt./; Umsatzsteuer {f} [Dt.] [fin.] | ausschlie\xDFlich "
       "Mehrwertsteuer und/oder Steuern :: value-added tax; VAT | exclusive of VAT and/or taxes",
       {{"Mehrwertsteuer {f} /MwSt.; MWSt./", "Umsatzsteuer {f} [Dt.] [fin.]"},
        {"ausschlie\xDFlich Mehrwertsteuer und/oder Steuern"}},
       {{"value-added tax", "VAT"}, {"exclusive of VAT and/or taxes"}}},
      {"nachmittags {adv} :: in the afternoon /p.m.; pm; PM/",
       {{"nachmittags {adv}"}},
       {{"in the afternoon /p.m.; pm; PM/"}}},
      // Slashes inside: the abbreviation closes at the slash that ends a word.
      {"Kilometer {pl} pro Stunde /km/h/; Stundenkilometer {pl} [phys.] | ein 30-Minuten-Lauf "
       "mit 10 km/h :: kilometres per hour [Br.]; kilometers per hour [Am.] /km/h/ /kmph/ /kph/ "
       "| a 30-minute run at 10 kmph",
       {{"Kilometer {pl} pro Stunde /km/h/", "Stundenkilometer {pl} [phys.]"},
        {"ein 30-Minuten-Lauf mit 10 km/h"}},
       {{"kilometres per hour [Br.]", "kilometers per hour [Am.] /km/h/ /kmph/ /kph/"},
        {"a 30-minute run at 10 kmph"}}},
      {"bei einer Bank :: account with/at a bank /acct; a/c/; bank account",
       {{"bei einer Bank"}},
       {{"account with/at a bank /acct; a/c/", "bank account"}}},
      // A bracket inside an abbreviation is a character, not a bracket that hides " | ".
      {"eckige Klammer {f} [print] | \xF6"
       "ffnende eckige Klammer /[/ | schlie\xDF"
       "ende eckige "
       "Klammer /]/ :: square bracket | left square bracket /[/ | right square bracket /]/",
       {{"eckige Klammer {f} [print]"},
        {"\xF6"
         "ffnende eckige Klammer /[/"},
        {"schlie\xDF"
         "ende eckige Klammer /]/"}},
       {{"square bracket"}, {"left square bracket /[/"}, {"right square bracket /]/"}}},
      // Spaced slashes are words of the text.
      {"Prozent {n} / % /; Hundertstel {n}; vom Hundert /v. H./ [math.] :: per cent [Br.]; "
       "percent [Am.] / % /",
       {{"Prozent {n} / % /", "Hundertstel {n}", "vom Hundert /v. H./ [math.]"}},
       {{"per cent [Br.]", "percent [Am.] / % /"}}},
      {"etw. auswendig lernen {v} :: learned / learnt by heart; learned / learnt off by heart",
       {{"etw. auswendig lernen {v}"}},
       {{"learned / learnt by heart", "learned / learnt off by heart"}}},
      {"rund um die Uhr; 24/7 [ugs.] :: around the clock; 24/7 [coll.]; w/o",
       {{"rund um die Uhr", "24/7 [ugs.]"}},
       {{"around the clock", "24/7 [coll.]", "w/o"}}},
      {"er/sie/es duftet; ich/er/sie/es duftete :: he/she/it smells; I/he/she/it smelled",
       {{"er/sie/es duftet", "ich/er/sie/es duftete"}},
       {{"he/she/it smells", "I/he/she/it smelled"}}},
      // An abbreviation never spans a sense or a side.
      {"a /x | y/ :: b | c", {{"a /x"}, {"y/"}}, {{"b"}, {"c"}}},
      {"a /x :: y/", {{"a /x"}}, {{"y/"}}},
  };
  ExpectSplits(cases);
}

// The four lines have no " :: ", a German sense too many, an English sense too many, and two " ::
// ". The parser knows no line numbers and throws invalid_argument; CompileDing's callers get a
// SourceError that names the line.
TEST(ParseDingLineTest, RefusesLinesThatDoNotPairUp) {
  const std::string_view bad[] = {
      "Haus {n} house",
      "a | b :: x",
      "a :: x | y",
      "a :: b :: c",
  };
  for (std::string_view line : bad) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ParseDingLine(line), std::invalid_argument);
  }
}

// Flattens lines for comparison. A separator becomes a visible marker, so a missing or extra one
// shows up in the list and cannot pass for a line of text.
std::vector<std::string> Texts(const std::vector<EntryLine>& lines) {
  std::vector<std::string> out;
  for (const EntryLine& l : lines) out.push_back(l.separator ? "<separator>" : l.text);
  return out;
}

// The main word is the first synonym of the first sense. Its group holds its translations, its
// synonyms after "also:", and one line for each further sense. Another synonym of the first sense
// gets that sense and an "also:" line, and a term of a later sense gets its own sense and "see
// also" with the main word.
TEST(GroupsOfLineTest, MainWordGetsTheWholeLineOthersTheirSenseAndAReference) {
  const std::string line =
      "Haus {n}; Geb\xE4ude {n} [arch.] | H\xE4user {pl} | ein Haus bauen :: house; building | "
      "houses | to build a house";
  const DingLine parsed = ParseDingLine(line);
  const std::vector<DingGroup> german = GroupsOfLine(parsed, kGermanSide);
  // An ASSERT, because the lines below index the groups and would read past the end if there were
  // fewer.
  ASSERT_EQ(german.size(), 4u);
  EXPECT_EQ(german[0].headword, "Haus");
  // The grammar mark leaves the headword and opens the line in its printed form, {n} as "[n.]".
  // Lines for further senses start with their own term, as in "H\xE4user [Pl.]  -  houses", since
  // that term is not the headword.
  EXPECT_EQ(Texts(german[0].lines),
            (std::vector<std::string>{"[n.]  -  house; building", "also: Geb\xE4ude [n.] [arch.]",
                                      "H\xE4user [Pl.]  -  houses",
                                      "ein Haus bauen  -  to build a house"}));
  EXPECT_EQ(german[1].headword, "Geb\xE4ude");
  // "also:" keeps the grammar of the synonym it names, as in "Haus [n.]", while "see also Haus"
  // below gives the bare headword.
  EXPECT_EQ(Texts(german[1].lines),
            (std::vector<std::string>{"[n.] [arch.]  -  house; building", "also: Haus [n.]"}));
  EXPECT_EQ(german[2].headword, "H\xE4user");
  EXPECT_EQ(Texts(german[2].lines),
            (std::vector<std::string>{"[Pl.]  -  houses", "see also Haus"}));
  EXPECT_EQ(german[3].headword, "ein Haus bauen");
  // The term has no grammar marks, so nothing stands before the translation and the dash is left
  // out too.
  EXPECT_EQ(Texts(german[3].lines),
            (std::vector<std::string>{"to build a house", "see also Haus"}));

  // The same parsed line serves both directions; only the side that supplies the headwords
  // changes. "house" has no marks of its own, so its first line is just the German synonyms with
  // theirs.
  const std::vector<DingGroup> english = GroupsOfLine(parsed, kEnglishSide);
  ASSERT_EQ(english.size(), 4u);
  EXPECT_EQ(english[0].headword, "house");
  EXPECT_EQ(Texts(english[0].lines),
            (std::vector<std::string>{"Haus [n.]; Geb\xE4ude [n.] [arch.]", "also: building",
                                      "houses  -  H\xE4user [Pl.]",
                                      "to build a house  -  ein Haus bauen"}));
  EXPECT_EQ(english[3].headword, "to build a house");
}

// The second sense has the same headword as the first, so it makes neither a second group nor a
// "see also" pointing at itself. Its line is "to walk" and not "gehen  -  to walk", because the
// term would only repeat the headword.
TEST(GroupsOfLineTest, AHeadwordTwiceInALineMakesOneGroup) {
  const DingLine parsed = ParseDingLine("gehen {vi} | gehen :: to go | to walk");
  const std::vector<DingGroup> groups = GroupsOfLine(parsed, kGermanSide);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(Texts(groups[0].lines), (std::vector<std::string>{"[v/i.]  -  to go", "to walk"}));
}

TEST(GroupsOfLineTest, ASenseWithoutTranslationShowsTheTermAndEmptyTermsAreCounted) {
  // The first sense has no English term, so its line shows the German term alone. The second
  // German term is nothing but a grammar mark: no headword is left of it, so it makes no group and
  // is the one counted in `skipped`. Its translation is still listed under the main word "Wort".
  const DingLine parsed = ParseDingLine("Wort {n} | {pl} ::  | words");
  std::int64_t skipped = 0;
  const std::vector<DingGroup> groups = GroupsOfLine(parsed, kGermanSide, &skipped);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(Texts(groups[0].lines), (std::vector<std::string>{"Wort [n.]", "[Pl.]  -  words"}));
  EXPECT_EQ(skipped, 1);
}

std::vector<std::string> Headwords(const std::vector<DictionaryEntry>& entries) {
  std::vector<std::string> out;
  for (const DictionaryEntry& e : entries) out.push_back(e.headword);
  return out;
}

TEST(CompileDingTest, LinesGivingTheSameHeadwordMergeInSourceOrder) {
  // The comment holds a " :: ", so it is the # that keeps it out and not a failure to split.
  // Together with the blank line and the \r\n ending it shows what is passed over without harm.
  const std::string source =
      "# comment :: not data\n"
      "Bank {f} | B\xC3\xA4nke {pl} :: bench | benches\n"
      "\n"
      "Bank {f} :: bank\r\n"
      "Ufer {n}; Bank {f} :: bank; shore\n";
  const DingDirection german = CompileDingBothWays(source, "src", kGermanSide);
  // Comment and blank lines do not count. Nor do the 12 filler lines, because the result comes
  // from the compile without them.
  EXPECT_EQ(german.source_lines, 3);
  EXPECT_EQ(Headwords(german.entries), (std::vector<std::string>{"Bank", "B\xE4nke", "Ufer"}));
  // A separator between two groups when either has several lines.
  EXPECT_EQ(Texts(german.entries[0].lines),
            (std::vector<std::string>{"[f.]  -  bench", "B\xE4nke [Pl.]  -  benches", "<separator>",
                                      "[f.]  -  bank", "<separator>", "[f.]  -  bank; shore",
                                      "also: Ufer [n.]"}));
  // Counts headwords that were merged, not the groups that went into them: three groups for "Bank"
  // give 1.
  EXPECT_EQ(german.stats.merged, 1);
  const DingDirection english = CompileDingBothWays(source, "src", kEnglishSide);
  EXPECT_EQ(Headwords(english.entries),
            (std::vector<std::string>{"bench", "benches", "bank", "shore"}));
  // On the English side "bank" comes first in the last source line, so it is the main word there
  // and "shore" is its synonym.
  EXPECT_EQ(Texts(english.entries[2].lines),
            (std::vector<std::string>{"Bank [f.]", "<separator>", "Ufer [n.]; Bank [f.]",
                                      "also: shore"}));
}

TEST(CompileDingTest, ErrorsNameTheLine) {
  struct Case {
    std::string source;
    std::int64_t line;
  };
  const Case cases[] = {
      {"a :: b\nc :: d\nno separator here\n", 3},
      {"# x\n\na | b :: c\n", 3},
      {"a :: b\n\xC3 :: x\n", 2},   // cut-off UTF-8
      {"a :: b\nc\x01 :: d\n", 2},  // a control character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      // The source is first compiled without the filler lines, so the error leaves from that call
      // and its number needs no correction. The line after it is reached only if nothing was
      // thrown.
      CompileDingBothWays(c.source, "de-en", kGermanSide);
      ADD_FAILURE() << "no error";
    } catch (const SourceError& e) {
      EXPECT_EQ(e.line(), c.line);
      // The message starts with source name and line, for example "de-en:3: ", in the way
      // compilers print positions.
      EXPECT_TRUE(std::string(e.what()).starts_with("de-en:" + std::to_string(c.line) + ": "))
          << e.what();
    }
  }
}

TEST(CompileDingTest, CountsCharactersItReplaces) {
  // alpha lacks a Windows-1252 byte; c-cedilla has one, but a translation cannot hold it.
  const DingDirection d = CompileDingBothWays(
      "5\xCE\xB1-Reduktase {f} :: Fa\xC3\xA7"
      "ade\n",
      "src", kGermanSide);
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.entries[0].headword, "5alpha-Reduktase");
  EXPECT_EQ(Texts(d.entries[0].lines), (std::vector<std::string>{"[f.]  -  Facade"}));
  // The two counters are separate: a character without a byte in the code page is counted in the
  // first, one that has a byte but cannot stand in a translation in the second.
  EXPECT_EQ(d.replaced.missing_in_cp1252, 1);
  EXPECT_EQ(d.replaced.unstorable_in_text, 1);
  // The headword side keeps the character: every character from the space up is storable.
  const DingDirection e = CompileDingBothWays(
      "Fassade {f} :: Fa\xC3\xA7"
      "ade\n",
      "src", kEnglishSide);
  // Split because the a, d and e that follow are hex digits, which the escape \xE7 would otherwise
  // take in.
  EXPECT_EQ(e.entries[0].headword,
            "Fa\xE7"
            "ade");
}

}  // namespace
}  // namespace zelvora::compiler
