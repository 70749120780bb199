// Word forms as headwords: the affix expander on small rule files, the English spelling rules,
// the entries that lead a form to its word, and the forms of the real Ding word list typed as
// a reader types them (`find`, then `show`).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/affix_forms.h"
#include "compiler/contractions.h"
#include "compiler/ding_line.h"
#include "compiler/form_entries.h"
#include "compiler/form_resources.h"
#include "compiler/word_forms.h"
#include "dictionary/text_encoding.h"
#include "ding_words.h"
#include "run_tool.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora::compiler {
namespace {

using Forms = std::vector<std::string>;

Forms Sorted(Forms forms) {
  std::sort(forms.begin(), forms.end());
  return forms;
}

TEST(AffixFormsTest, SuffixRulesApplyWhereTheirConditionHolds) {
  const std::string aff =
      "SET UTF-8\n"
      "ONLYINCOMPOUND o\n"
      "SFX S Y 1\n"
      "SFX S   0     es         .\n"
      "SFX A Y 3\n"
      "SFX A   0     e          [^e]\n"
      "SFX A   0     n          e\n"
      "SFX A   0     en         [^e]\n"
      "SFX I Y 2\n"
      "SFX I   n     t          e[lr]n\n"
      "SFX I   en    t          [^dt]en\n"
      // A form that continues into compounds is no word by itself.
      "SFX j Y 1\n"
      "SFX j   0     s/x        .\n"
      // A rule that derives another word, not asked for.
      "SFX J Y 1\n"
      "SFX J   en    ung        en\n";
  const std::string dic =
      "6\n"
      "klein/A\n"
      "leise/A\n"
      "wandern/I\n"
      "rechnen/IJ\n"
      "Haus/Sj\n"
      "Ge/o\n"
      "gr\xC3\xBCn/A\n";
  const AffixForms forms(aff, dic, "ASI");
  struct Case {
    const char* stem;
    Forms forms;
  };
  const Case cases[] = {
      {"klein", {"kleine", "kleinen"}},
      {"leise", {"leisen"}},  // "[^e]" keeps "leisee" out, "e" lets "leisen" in
      {"wandern", {"wandert"}},
      {"rechnen", {"rechnt"}},  // the rules say so; "-ung" is not an inflection
      {"Haus", {"Hauses"}},
      {"Ge", {}},  // only in compounds
      {"gr\xFCn",
       {"gr\xFC"
        "ne",
        "gr\xFC"
        "nen"}},  // read as UTF-8, given as Windows-1252
      {"unbekannt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    EXPECT_EQ(Sorted(forms.FormsOf(c.stem)), Sorted(c.forms));
  }
  EXPECT_FALSE(forms.Lists("Ge"));
  EXPECT_TRUE(forms.Lists("Haus"));
}

TEST(AffixFormsTest, FlagsOtherThanLettersAreRefused) {
  EXPECT_THROW(AffixForms("FLAG long\n", "1\nab/AaBb\n", "A"), std::invalid_argument);
}

TEST(EnglishFormsTest, SpellingRulesKeepWhatTheWordListHolds) {
  const std::unordered_set<std::string> words = {
      "flips",    "flipped",      "flipping", "desires", "desired", "desiring", "tries",
      "tried",    "trying",       "boxes",    "sings",   "singing", "singed",   "happier",
      "happiest", "fire engines", "engines",  "child's", "visited", "visiting", "visits"};
  struct Case {
    const char* word;
    EnglishPart part;
    bool irregular;
    Forms forms;
  };
  const Case cases[] = {
      {"flip", EnglishPart::kVerb, false, {"flipped", "flipping", "flips"}},
      {"desire", EnglishPart::kVerb, false, {"desired", "desires", "desiring"}},
      {"try", EnglishPart::kVerb, false, {"tried", "tries", "trying"}},
      {"visit", EnglishPart::kVerb, false, {"visited", "visiting", "visits"}},  // no "visitted"
      // "singed" is a form of "singe": a verb with irregular forms takes no "-ed".
      {"sing", EnglishPart::kVerb, true, {"singing", "sings"}},
      {"box", EnglishPart::kNoun, false, {"boxes"}},
      {"child", EnglishPart::kNoun, false, {"child's"}},  // "childs" is no word
      {"fire engine", EnglishPart::kNoun, false, {"fire engines"}},
      {"happy", EnglishPart::kAdjective, false, {"happier", "happiest"}},
      {"Flip", EnglishPart::kVerb, false, {}},  // not a small-letter word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Sorted(EnglishRegularForms(c.word, c.part, c.irregular, words)), Sorted(c.forms));
  }
}

TEST(EnglishFormsTest, IrregularFormsComeFromWordNetsListsWhereAWordListHoldsThem) {
  FormResources resources;
  resources.english_words = {"mice", "geese", "wended"};
  resources.english_irregular[static_cast<int>(EnglishPart::kNoun)] = {
      {"mouse", {"mice"}}, {"goose", {"geese", "gooses"}}};
  resources.english_irregular[static_cast<int>(EnglishPart::kVerb)] = {{"go", {"went"}}};
  const std::string source = "Maus {f} :: mouse\nGans {f} :: goose\ngehen {vi} :: to go\n";
  Forms found;
  for (const WordForm& f : FormsOfDing(source, "src", kEnglishSide, resources)) {
    found.push_back(f.form + " > " + f.word);
  }
  // "gooses" and "went" are in no word list here: no form is made that a list does not know.
  EXPECT_EQ(Sorted(found), Sorted({"geese > goose", "go > to go", "mice > mouse"}));
}

TEST(WordFormsTest, TheVerbOfAHeadwordWithItsObject) {
  struct Case {
    const char* headword;
    int side;
    const char* verb;
  };
  const Case cases[] = {
      {"sich erholen", kGermanSide, "erholen"},
      {"auf etw. verzichten", kGermanSide, "verzichten"},
      {"jdn./etw. sehen", kGermanSide, "sehen"},
      {"nach Hause gehen", kGermanSide, ""},  // a phrase, not the verb with its object
      {"gehen", kGermanSide, ""},
      {"to enjoy sth.", kEnglishSide, "enjoy"},
      {"to look after sb.", kEnglishSide, "look"},
      {"to go", kEnglishSide, "go"},
      {"to go the whole hog", kEnglishSide, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    EXPECT_EQ(InflectedVerb(c.headword, c.side), c.verb);
  }
}

std::vector<std::string> Texts(const DictionaryEntry& e) {
  std::vector<std::string> texts;
  for (const EntryLine& l : e.lines) texts.push_back(l.separator ? "<separator>" : l.text);
  return texts;
}

const DictionaryEntry* EntryOf(const std::vector<DictionaryEntry>& entries, const char* headword,
                               std::size_t nth = 0) {
  for (const DictionaryEntry& e : entries) {
    if (e.headword == headword && nth-- == 0) return &e;
  }
  return nullptr;
}

TEST(FormEntriesTest, AFormLeadsToItsWordAndTakesNoWordsPlace) {
  std::vector<DictionaryEntry> entries = {
      {"Kind", {{"[n.]  -  child"}, {"Kinder [Pl.]  -  children"}}},
      {"Kurzsichtige", {{"[m.]/[f.]  -  myope"}}},
      {"kurzsichtig", {{"[Adj.]  -  short-sighted"}}},
      {"Weg", {{"[m.]  -  way"}}},
      {"wegen", {{"[Pr\xE4p.]  -  because of"}}},
      {"sein", {{"[v/i.]  -  to be"}, {"seiend  -  being"}, EntryLine::Separator(), {"his"}}},
      {"in", {{"[Pr\xE4p.]  -  in"}}},
  };
  const std::vector<WordForm> forms = {
      {"Kindern", "Kind", FormPart::kNotVerb},
      {"kurzsichtige", "kurzsichtig", FormPart::kNotVerb},
      {"Wegen", "Weg", FormPart::kNotVerb},  // another word's text but for the case
      {"wegen", "Weg", FormPart::kNotVerb},  // another word's very text
      {"seinem", "sein", FormPart::kNotVerb},
      {"ins", "in", FormPart::kAny},             // after the contraction of the same text
      {"Geisterwort", "Geist", FormPart::kAny},  // its word has no entry
  };
  FormStats stats;
  AddFormEntries(entries, forms, kGermanSide, stats);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Texts(*EntryOf(entries, "Kindern")), (Lines{"[n.]  -  child", "form of Kind"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "Kurzsichtige")), (Lines{"[m.]/[f.]  -  myope"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "kurzsichtige")),
            (Lines{"[Adj.]  -  short-sighted", "form of kurzsichtig"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "wegen")),
            (Lines{"[Pr\xE4p.]  -  because of", "<separator>", "[m.]  -  way", "form of Weg"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "Wegen")), (Lines{"[m.]  -  way", "form of Weg"}));
  // A form of a verb's word that is no verb form shows the word's first line that is no verb's.
  EXPECT_EQ(Texts(*EntryOf(entries, "seinem")), (Lines{"his", "form of sein"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "ins")), (Lines{"in das  -  into the; in the", "<separator>",
                                                    "[Pr\xE4p.]  -  in", "form of in"}));
  EXPECT_EQ(Texts(*EntryOf(entries, "im")), (Lines{"in dem  -  in the"}));
  EXPECT_EQ(EntryOf(entries, "Geisterwort"), nullptr);
  // The words' own entries come first, as the file orders equal keys by their place here.
  const auto at = [&](const char* headword) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const DictionaryEntry& e) { return e.headword == headword; }) -
           entries.begin();
  };
  EXPECT_LT(at("Kurzsichtige"), at("kurzsichtige"));
  EXPECT_LT(at("Weg"), at("Wegen"));
}

TEST(FormEntriesTest, AFormAddedToAFullEntryContinuesInAnEntryOfItsOwn) {
  std::vector<DictionaryEntry> entries = {
      {"Tor", {{std::string(1400, 'a')}, {std::string(1400, 'b')}}},
      {"Toren", {{std::string(2900, 'c')}}},
  };
  FormStats stats;
  AddFormEntries(entries, {{"Toren", "Tor", FormPart::kAny}}, kEnglishSide, stats);
  const DictionaryEntry* first = EntryOf(entries, "Toren");
  const DictionaryEntry* second = EntryOf(entries, "Toren", 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Texts(*first), (std::vector<std::string>{std::string(2900, 'c')}));
  EXPECT_EQ(Texts(*second), (std::vector<std::string>{std::string(1400, 'a'), "form of Tor"}));
  EXPECT_EQ(stats.forms - stats.new_headwords, 1) << "Toren is no new headword";
}

TEST(FormEntriesTest, UnderAnEntryBudgetTheMostUsedFormsComeFirst) {
  // The search bisects 32,767 positions in 15 probes and takes one more for each doubling.
  EXPECT_EQ(ProbeBudgetEntries(12), 32767u);
  EXPECT_EQ(ProbeBudgetEntries(32767), 32767u);
  EXPECT_EQ(ProbeBudgetEntries(32768), 65534u);
  EXPECT_EQ(ProbeBudgetEntries(448039), 524272u);
  std::vector<DictionaryEntry> entries = {{"Kind", {{"[n.]  -  child"}}},
                                          {"Kindern", {{"dative"}}}};
  std::vector<WordForm> forms = {{"Kinde", "Kind", FormPart::kAny, 1},
                                 {"Kindes", "Kind", FormPart::kAny, 7},
                                 {"Kindern", "Kind", FormPart::kAny, 0}};
  FormStats stats;
  // The contractions come first; then one new entry fits: the more used "Kindes". "Kindern"
  // joins its headword's entry.
  const std::size_t budget = entries.size() + ContractionsOf(kEnglishSide).size() + 1;
  AddFormEntries(entries, forms, kEnglishSide, stats, budget);
  EXPECT_EQ(entries.size(), budget);
  EXPECT_NE(EntryOf(entries, "Kindes"), nullptr);
  EXPECT_EQ(EntryOf(entries, "Kinde"), nullptr);
  EXPECT_EQ(Texts(*EntryOf(entries, "Kindern")),
            (std::vector<std::string>{"dative", "<separator>", "[n.]  -  child", "form of Kind"}));
  EXPECT_EQ(stats.left_out, 1);
}

// The lines of the Ding list that hold one of `words`.
std::string LinesHolding(const std::string& source, const std::vector<std::string>& words) {
  std::string out;
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    if (std::any_of(words.begin(), words.end(),
                    [&](const std::string& w) { return HoldsWord(line, w); })) {
      out += line + '\n';
    }
  }
  return out;
}

// The forms of a text that the first reader's German and English texts did not find, as they
// are typed, with the word each one's entry must name (UTF-8).
struct Typed {
  const char* form;
  const char* word;  // named in a "form of" line, or the start of a contraction's line
  int side;
  bool contraction = false;
};

const std::vector<Typed>& TableOfTheIssue() {
  static const std::vector<Typed> rows = {
      {"Kindern", "Kind", kGermanSide},
      {"H\xC3\xA4usern", "Haus", kGermanSide},
      {"einem", "ein", kGermanSide},
      {"seinem", "sein", kGermanSide},
      {"meisten", "meist", kGermanSide},
      {"falschen", "falsch", kGermanSide},
      {"nat\xC3\xBCrliche", "nat\xC3\xBCrlich", kGermanSide},
      {"vern\xC3\xBCnftigen", "vern\xC3\xBCnftig", kGermanSide},
      {"Hauses", "Haus", kGermanSide},
      {"Augenblicks", "Augenblick", kGermanSide},
      {"Chemikers", "Chemiker", kGermanSide},
      {"denkt", "denken", kGermanSide},
      {"anregt", "anregen", kGermanSide},
      {"gackert", "gackern", kGermanSide},
      {"rechne", "rechnen", kGermanSide},
      {"einzub\xC3\xBC\xC3\x9F"
       "en",
       "einb\xC3\xBC\xC3\x9F"
       "en",
       kGermanSide},
      {"loszusagen", "lossagen", kGermanSide},
      {"im", "in dem", kGermanSide, true},
      {"am", "an dem", kGermanSide, true},
      {"ins", "in das", kGermanSide, true},
      {"vom", "von dem", kGermanSide, true},
      {"zur", "zu der", kGermanSide, true},
      {"flips", "flip", kEnglishSide},
      {"grants", "grant", kEnglishSide},
      {"desires", "desire", kEnglishSide},
  };
  return rows;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WordFormsTest, EveryFormOfTheTableOpensItsOwnEntryThatNamesItsWord) {
  const std::optional<std::string> source = ReadDingList();
  if (!source) GTEST_SKIP() << kDingPath << " is not installed (Debian package trans-de-en)";
  const FormResources resources = LoadFormResources();
  if (!resources.missing.empty()) {
    GTEST_SKIP() << resources.missing.front()
                 << " is not installed (hunspell-de-de, wngerman, wamerican, wbritish)";
  }
  std::vector<std::string> words = {"Kind",
                                    "Haus",
                                    "ein",
                                    "sein",
                                    "meist",
                                    "falsch",
                                    "nat\xC3\xBCrlich",
                                    "vern\xC3\xBCnftig",
                                    "Augenblick",
                                    "Chemiker",
                                    "denken",
                                    "anregen",
                                    "gackern",
                                    "rechnen",
                                    "einb\xC3\xBC\xC3\x9F"
                                    "en",
                                    "lossagen",
                                    "in",
                                    "an",
                                    "von",
                                    "zu",
                                    "to flip",
                                    "grant",
                                    "desire",
                                    "flip"};
  const std::string lines = LinesHolding(*source, words);
  testing::TempDir dir;
  const char* files[] = {"g_e.lib", "e_g.lib"};
  for (int side : {kGermanSide, kEnglishSide}) {
    DingDirection summary;
    FormStats stats;
    testing::WriteBytes(dir.File(files[side]),
                        CompileDingFileWithForms(lines, "de-en", side, resources, summary, stats));
  }
  for (const Typed& row : TableOfTheIssue()) {
    SCOPED_TRACE(row.form);
    const std::string file = dir.File(files[row.side]);
    const testing::ToolRun found = testing::RunTool({"find", file, row.form});
    ASSERT_EQ(found.exit_code, 0) << found.err;
    const std::size_t tab = found.out.find('\t');
    ASSERT_NE(tab, std::string::npos) << found.out;
    EXPECT_EQ(found.out.substr(tab + 1), std::string(row.form) + "\n");
    const testing::ToolRun shown = testing::RunTool({"show", file, found.out.substr(0, tab)});
    ASSERT_EQ(shown.exit_code, 0) << shown.err;
    const std::vector<std::string> entry = Lines(shown.out);
    const bool names = std::any_of(entry.begin(), entry.end(), [&](const std::string& l) {
      return row.contraction ? l.starts_with(std::string(row.word) + "  -  ")
                             : l.starts_with("form of ") && HoldsWord(l, row.word);
    });
    EXPECT_TRUE(names) << shown.out;
  }
}

}  // namespace
}  // namespace zelvora::compiler
