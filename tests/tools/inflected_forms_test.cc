// Words as they stand in a text: plurals, past tenses, participles and comparatives, looked up
// in dictionaries compiled from the real Ding word list as `zelvora-dict build` compiles them.
// Each must land on its own entry, and the entry's first line must hold the everyday
// translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compile_paths.h"
#include "compiled_ding.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/inflected_forms.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "ding_words.h"
#include "support/temp_dir.h"

namespace zelvora::compiler {
namespace {

// A form as it stands in a text and the everyday translations, one of which the first line
// must hold as a whole word.
struct Form {
  // Spelled in UTF-8 and with its capital, since the test compares it unchanged with the headword
  // the lookup lands on.
  const char* form;
  // One match is enough, so the list holds alternatives and not a set that must be complete:
  // "Städte" passes with either "towns" or "cities".
  std::vector<const char*> translations;
};

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its size feeds the pass rate in LandOnThemselvesWithTheEverydayTranslationFirst, so
// adding or dropping rows shifts how many misses that test tolerates.
const std::vector<Form>& GermanForms() {
  static const std::vector<Form> forms = {
      // Plurals.
      {"Tage", {"days"}},
      {"Hunde", {"dogs"}},
      {"Häuser", {"houses"}},
      {"Männer", {"men"}},
      {"Kinder", {"children"}},
      {"Frauen", {"women"}},
      {"Bücher", {"books"}},
      {"Jahre", {"years"}},
      {"Augen", {"eyes"}},
      {"Hände", {"hands"}},
      {"Bäume", {"trees"}},
      {"Städte", {"towns", "cities"}},
      // Past tenses.
      {"ging", {"went"}},
      {"sah", {"saw"}},
      {"war", {"was"}},
      {"hatte", {"had"}},
      {"sprach", {"spoke"}},
      {"nahm", {"took"}},
      {"fand", {"found"}},
      {"kam", {"came"}},
      {"gab", {"gave"}},
      {"trank", {"drank"}},
      {"schlief", {"slept"}},
      {"schrieb", {"wrote"}},
      // Participles.
      {"gegangen", {"gone"}},
      {"gesehen", {"seen"}},
      {"gekommen", {"come"}},
      {"gegessen", {"eaten"}},
      {"getrunken", {"drunk"}},
      {"gesprochen", {"spoken"}},
      {"genommen", {"taken"}},
      {"geschrieben", {"written"}},
      // Comparatives.
      {"größer", {"bigger", "larger", "taller"}},
      {"besser", {"better"}},
      {"kleiner", {"smaller", "littler"}},
      {"älter", {"older", "elder"}},
      {"schneller", {"faster", "quicker"}},
      {"länger", {"longer"}},
  };
  return forms;
}

// The mirror of GermanForms, looked up in the other direction. Verbs stand here without "to",
// because a past tense or participle is looked up as the bare word.
const std::vector<Form>& EnglishForms() {
  static const std::vector<Form> forms = {
      // Plurals.
      {"dogs", {"Hunde"}},
      {"houses", {"Häuser"}},
      {"children", {"Kinder"}},
      {"men", {"Männer"}},
      {"women", {"Frauen"}},
      {"days", {"Tage"}},
      {"books", {"Bücher"}},
      {"feet", {"Füße"}},
      {"mice", {"Mäuse"}},
      {"teeth", {"Zähne"}},
      {"trees", {"Bäume"}},
      {"years", {"Jahre"}},
      // Past tenses.
      {"went", {"ging"}},
      {"saw", {"sah"}},
      {"was", {"war"}},
      // Past tense and participle in one: either German form is the everyday one.
      {"had", {"hatte", "gehabt"}},
      {"ran", {"lief", "rannte"}},
      {"spoke", {"sprach"}},
      {"took", {"nahm"}},
      {"found", {"fand", "gefunden"}},
      {"came", {"kam"}},
      {"gave", {"gab"}},
      {"drank", {"trank"}},
      {"wrote", {"schrieb"}},
      // Participles.
      {"gone", {"gegangen"}},
      {"seen", {"gesehen"}},
      {"been", {"gewesen"}},
      {"eaten", {"gegessen"}},
      {"spoken", {"gesprochen"}},
      {"taken", {"genommen"}},
      {"written", {"geschrieben"}},
      {"given", {"gegeben"}},
      // Comparatives.
      {"better", {"besser"}},
      {"bigger", {"größer"}},
      {"older", {"älter"}},
      {"smaller", {"kleiner"}},
      {"faster", {"schneller"}},
      {"longer", {"länger"}},
  };
  return forms;
}

// FormAfterPronouns answers with a byte offset into the headword, or npos when there is no form.
// For "ich/er/sie ging" the pronouns and the blank take 11 bytes, so the offset is 11 and the rest
// is "ging".
TEST(FormAfterPronounsTest, OnlyPronounsBeforeOneWordGiveAForm) {
  struct Case {
    std::string_view headword;
    // Selects the language whose pronouns and auxiliaries count. The same "I/he/she went" gives
    // "went" on the English side and nothing on the German one.
    int side;
    // The expected forms are plain ASCII, so they can be compared with the Windows-1252 headword
    // without converting them.
    std::string_view form;  // empty: the headword names no form
  };
  const Case cases[] = {
      {"ich/er/sie ging", kGermanSide, "ging"},
      {"wir/sie gingen", kGermanSide, "gingen"},
      {"du bist", kGermanSide, "bist"},
      {"I/he/she went", kEnglishSide, "went"},
      {"I’m", kEnglishSide, ""},
      // An auxiliary with slashes: the participle.
      {"er/sie ist/war gegangen", kGermanSide, "gegangen"},
      {"he/she has/had gone", kEnglishSide, "gone"},
      {"er/sie ist nicht", kGermanSide, ""},      // no auxiliary with slashes
      {"sie sind gegangen", kGermanSide, ""},     // likewise
      {"he/she ist/war gone", kEnglishSide, ""},  // the other language's auxiliary
      {"I/he/she went", kGermanSide, ""},         // the other language's pronouns
      // Pronouns alone, other slashes, and sentences stay as they are.
      {"er/sie", kGermanSide, ""},
      {"und/oder", kGermanSide, ""},
      {"km/h", kGermanSide, ""},
      {"ich ging nach Hause", kGermanSide, ""},
      {"I went home.", kEnglishSide, ""},
      {"Gehen wir!", kGermanSide, ""},
      {"er/sie geht.", kGermanSide, ""},
      {"er (sich) freut", kGermanSide, ""},
  };
  for (const Case& c : cases) {
    const std::string headword = Utf8ToCp1252(std::string(c.headword));
    SCOPED_TRACE(c.headword);
    const std::size_t at = FormAfterPronouns(headword, c.side);
    // npos has to be handled before the cut, because substr throws when its start lies past the
    // end of the string. Mapping it to an empty string lets one comparison cover both outcomes.
    EXPECT_EQ(at == std::string_view::npos ? std::string() : headword.substr(at), c.form);
  }
}

// The comparison is of whole vectors, so it also fixes the order of first appearance and that a
// repeated form is listed once: "{cut; cut}" gives a single "cut".
TEST(IrregularVerbFormsTest, TheBracesAfterAVerbListItsForms) {
  struct Case {
    std::string_view term;
    std::vector<std::string_view> forms;
  };
  // Between them the rows use comma, semicolon, slash and full stop as separators, and each must
  // split the forms. Region labels such as [Br.] and [Am.] must drop out without taking the form
  // before them along.
  const Case cases[] = {
      {"to go {went; gone}", {"went", "gone"}},
      {"to be {was, were; been}", {"was", "were", "been"}},
      {"to cut {cut; cut}", {"cut"}},
      {"to smell {smelled / smelt [Br.]; smelled / smelt [Br.]}", {"smelled", "smelt"}},
      {"to get sth. {got; got/gotten [Am.]}", {"got", "gotten"}},
      {"to awake {awoke, awaked; awoken. awaked}", {"awoke", "awaked", "awoken"}},
      // Grammar labels, and braces that follow no verb, list no forms.
      {"to go {vi}", {}},
      {"to rely on {prp; +Akk.}", {}},
      {"Haus {n}", {}},
      {"{went; gone}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    // Declared inside the loop so that each case starts with an empty list and nothing from the
    // previous term can reach the comparison.
    std::vector<std::string_view> forms;
    IrregularVerbForms(c.term, forms);
    EXPECT_EQ(forms, c.forms);
  }
}

// The lines of `headword`'s entry, separators as "<separator>".
std::vector<std::string> EntryOf(const std::string& source, int side, std::string_view headword) {
  std::vector<std::string> lines;
  // The source is compiled anew on each call, so the cases share no state. Only one direction is
  // compiled, the one whose headwords are on `side`.
  for (const DictionaryEntry& e : CompileDingBothWays(source, "src", side).entries) {
    // Headwords are stored in Windows-1252, so the wanted one is converted before comparing. The
    // loop does not stop at a match: if a headword had two entries, the lines of both would be
    // returned and an exact comparison would show it. An unknown headword gives an empty vector.
    if (e.headword != Utf8ToCp1252(std::string(headword))) continue;
    for (const EntryLine& l : e.lines) {
      // A separator is reported by a marker in place of its text, so the expected lists can state
      // where groups are divided.
      lines.push_back(l.separator ? "<separator>" : Cp1252ToUtf8(l.text));
    }
  }
  return lines;
}

// Keeps the order of the compiled entries and any duplicates, so the tests that compare the whole
// list notice an extra, missing, repeated or moved headword.
std::vector<std::string> HeadwordsOf(const std::string& source, int side) {
  std::vector<std::string> headwords;
  for (const DictionaryEntry& e : CompileDingBothWays(source, "src", side).entries) {
    headwords.push_back(Cp1252ToUtf8(e.headword));
  }
  return headwords;
}

// Six senses: the line of a central word.
const std::string kGehen =
    "gehen {vi} | gehend | ich/er/sie ging | er/sie ist/war gegangen | gegangen | Ich ging nach "
    "Hause. :: to go {went; gone} | going | I/he/she went | he/she has/had gone | gone | I went "
    "home.\n";

// A derived headword comes directly after the term it was taken from: "ging" follows "ich/er/sie
// ging". "gegangen" appears once, although it is derived from the auxiliary term and is also a
// term of its own later in the line.
TEST(InflectedHeadwordsTest, FormsAfterPronounsAndAuxiliariesAreHeadwordsToo) {
  // The pronoun-prefixed terms stay headwords; the sentence gives no form.
  EXPECT_EQ(
      HeadwordsOf(kGehen, kGermanSide),
      (std::vector<std::string>{"gehen", "gehend", "ich/er/sie ging", "ging",
                                "er/sie ist/war gegangen", "gegangen", "Ich ging nach Hause."}));
  // "ging" comes from the third term of the German side, so its translation is the third term of
  // the English side. The full term is shown because it differs from the headword, and the closing
  // reference names the line's first term.
  EXPECT_EQ(EntryOf(kGehen, kGermanSide, "ging"),
            (std::vector<std::string>{"ich/er/sie ging  -  I/he/she went", "see also gehen"}));
  // The participle's own sense, then the auxiliary's.
  EXPECT_EQ(EntryOf(kGehen, kGermanSide, "gegangen"),
            (std::vector<std::string>{"er/sie ist/war gegangen  -  he/she has/had gone", "gone",
                                      "see also gehen"}));
}

// A braced form can find its sense in two places. If another sense of the line spells it out, that
// sense is shown, otherwise the verb's own sense has to serve.
TEST(InflectedHeadwordsTest, AVerbsBracedFormsTakeTheSenseThatSpellsThemOut) {
  // "went" stands in the braces of "to go" and again in "I/he/she went". The entry must show the
  // second, paired with the matching German past tense, and only refer to "to go".
  EXPECT_EQ(EntryOf(kGehen, kEnglishSide, "went"),
            (std::vector<std::string>{"I/he/she went  -  ich/er/sie ging", "see also to go"}));
  // A line that spells out no sense of the form: the verb's own sense, braces shown.
  const std::string geben = "geben {vt}; schenken {vt} :: to give {gave; given}; to present\n";
  // No sense here contains "gave" outside the braces, so the line shows the verb with its braces.
  // The expected entry is this one line, with no reference to the verb and no mention of the
  // synonym "to present".
  EXPECT_EQ(EntryOf(geben, kEnglishSide, "gave"),
            (std::vector<std::string>{"to give {gave; given}  -  geben [v/t.]; schenken [v/t.]"}));
  // The participle from the second half of the braces must lead to the same line as the past
  // tense.
  EXPECT_EQ(EntryOf(geben, kEnglishSide, "given"),
            (std::vector<std::string>{"to give {gave; given}  -  geben [v/t.]; schenken [v/t.]"}));
}

// Words listed in parentheses after an article or pronoun become headwords of their own. The
// source also holds parentheses that are remarks, which must not be taken for such lists.
TEST(InflectedHeadwordsTest, APronounsListedCasesAreItsFormsAndGoBeforeOtherSenses) {
  const std::string source =
      "der {art} (des; dem; den) :: the\n"
      "den {pron} (Relativpronomen) :: whom\n"
      "du {ppron} (deiner; dir; dich) :: you\n"
      "sein; seine {pron} (einem Mann geh\xC3\xB6rend) :: his\n";
  // "den" the article before "den" the relative pronoun, as a function word's sense.
  EXPECT_EQ(EntryOf(source, kGermanSide, "den"),
            (std::vector<std::string>{"der {art} (des; dem; den)  -  the",
                                      "[Pron.] (Relativpronomen)  -  whom"}));
  // "dir" is the second of three listed cases, so a form must be found at places other than the
  // first. The term is shown in full, since the headword alone would not tell which pronoun it
  // belongs to.
  EXPECT_EQ(EntryOf(source, kGermanSide, "dir"),
            (std::vector<std::string>{"du {ppron} (deiner; dir; dich)  -  you"}));
  // A comment that is no list of words names no form.
  const std::vector<std::string> headwords = HeadwordsOf(source, kGermanSide);
  // HeadwordsOf returns UTF-8, so the umlaut is written here as its two UTF-8 bytes. In another
  // encoding the count would be zero whatever the compiler did.
  EXPECT_EQ(std::count(headwords.begin(), headwords.end(), "einem Mann geh\xC3\xB6rend"), 0);
  // A remark of a single word is the closer call, as it has no blanks to set it apart from a
  // listed case.
  EXPECT_EQ(std::count(headwords.begin(), headwords.end(), "Relativpronomen"), 0);
}

// Each source line has a slash or braces that look like those of the form rules. Comparing
// complete headword lists catches any stray entry, such as an "oder" cut out of "und/oder".
TEST(InflectedHeadwordsTest, SlashesAndGrammarBracesThatNameNoFormChangeNothing) {
  const std::string source =
      "er/sie {ppron} :: he/she\n"
      "und/oder {conj} :: and/or\n"
      "Kilometer pro Stunde; km/h :: kilometres per hour; km/h\n"
      "Haus {n} :: house {n}\n"
      "gehen {vi} :: to go {vi}\n";
  EXPECT_EQ(HeadwordsOf(source, kGermanSide),
            (std::vector<std::string>{"er/sie", "und/oder", "Kilometer pro Stunde", "km/h", "Haus",
                                      "gehen"}));
  // "go" beside "to go" is the one added headword: the infinitive is also entered without its
  // "to". It does not come from the braces, which hold only a grammar label.
  EXPECT_EQ(HeadwordsOf(source, kEnglishSide),
            (std::vector<std::string>{"he/she", "and/or", "kilometres per hour", "km/h", "house",
                                      "to go", "go"}));
  // With the headword equal to the term, the line leaves the term out and starts with its label.
  // It would repeat "er/sie" if the term had been treated as a form.
  EXPECT_EQ(EntryOf(source, kGermanSide, "er/sie"),
            (std::vector<std::string>{"{ppron}  -  he/she"}));
}

// A form should rank by the word it is a form of, not by where it happens to stand in the source.
// Several cases therefore put the losing sense in the first source line, so that plain source
// order would give the wrong result.
TEST(InflectedHeadwordsTest, AFormRanksAsTheWordItBelongsTo) {
  struct Case {
    const char* what;
    std::string source;
    int side;
    std::string form;
    std::string first_line;
  };
  // In the first case "Hunde" is the second plural of the first source line but belongs to the
  // main word of the second, so "dogs" wins over "mine cars; tubs". In the last, "growler"
  // translates both "knurriger Hund" and "Knurrer"; the pair with two words is no form of "Hund",
  // so the later line with "Knurrer" opens the entry.
  const Case cases[] = {
      {"the plural of the main word goes before the plural of a synonym",
       "Förderwagen {m}; Hund {m} [min.] | Förderwagen {pl}; Hunde {pl} :: mine car; tub | "
       "mine cars; tubs\n"
       "Hund {m} | Hunde {pl} :: dog | dogs\n",
       kGermanSide, "Hunde", "[Pl.]  -  dogs"},
      {"a form paired with a form, before a line of the form's own",
       "Tage {pl} [med.] :: period\n"
       "Tag {m} | Tage {pl} | ein Sommertag :: day | days | a summer's day\n",
       kGermanSide, "Tage", "[Pl.]  -  days"},
      {"a past tense after pronouns ranks as its verb", "ging; lief :: walked\n" + kGehen,
       kGermanSide, "ging", "ich/er/sie ging  -  I/he/she went"},
      {"so does a braced form", "went away :: ging fort\nwent :: ging fort\n" + kGehen,
       kEnglishSide, "went", "I/he/she went  -  ich/er/sie ging"},
      {"after a sense that names a word of its own, a plural is that word's",
       "Haus {n} | Häuser {pl} | Reihenhaus {n} | Reihenhäuser {pl} :: house | houses | "
       "terraced house | terraced houses\n"
       "Reihenhaus {n} | Reihenhäuser {pl} :: row house | row houses\n",
       kGermanSide, "Reihenhäuser", "[Pl.]  -  row houses"},
      {"a sense paired with several words is no form",
       "Hund {m} | knurriger Hund :: dog | growler\n"
       "Knurrer {m} :: growler\n",
       kEnglishSide, "growler", "Knurrer [m.]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines = EntryOf(c.source, c.side, c.form);
    // front() on an empty vector is undefined, so a missing entry has to stop the test here. Being
    // an assertion, it also leaves the remaining cases unrun.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.first_line);
  }
}

// The parameter is the side being looked up, so each direction runs, skips and fails as a separate
// test.
class InflectedFormsTest : public ::testing::TestWithParam<int> {};

TEST_P(InflectedFormsTest, LandOnThemselvesWithTheEverydayTranslationFirst) {
  const int side = GetParam();
  // A null result means that the word list is not installed. It must be checked before the first
  // lookup, and the skip below leaves the test body at once.
  CompiledDirection* compiled = CompiledDirection::For(side);
  if (compiled == nullptr) {
    GTEST_SKIP() << kDingPath << " is not installed (Debian package trans-de-en)";
  }
  const std::vector<Form>& forms = side == kGermanSide ? GermanForms() : EnglishForms();
  std::size_t passed = 0;
  for (const Form& f : forms) {
    SCOPED_TRACE(f.form);
    const CompiledDirection::Found found = compiled->Lookup(f.form);
    // This is checked for each form and is not covered by the pass rate: a single form that lands
    // on another headword fails the test, even with all others right.
    EXPECT_EQ(found.headword, f.form) << "typing it lands elsewhere";
    bool opens = false;
    for (const char* t : f.translations) {
      // The emptiness check comes first, so front() is not called on an entry without lines. Only
      // the first line counts, since a translation further down is not what the reader sees first.
      opens |= !found.lines.empty() && HoldsWord(found.lines.front(), t);
    }
    // Both conditions are needed, because a wrong headword could still open with a line that holds
    // the translation.
    if (opens && found.headword == f.form) {
      ++passed;
    } else {
      // A form whose translation is not in the first line is only printed here and lowers the
      // count. Whether that matters is decided by the rate at the end.
      std::cout << f.form << " -> " << found.headword << ": "
                << (found.lines.empty() ? std::string("<no line>") : found.lines.front()) << '\n';
    }
  }
  std::cout << passed << " of " << forms.size()
            << " forms land on themselves with the everyday translation first\n";
  // A few forms may open with another sense the word list gives as plainly.
  EXPECT_GE(passed * 100, forms.size() * 95);
}

INSTANTIATE_TEST_SUITE_P(BothSides, InflectedFormsTest,
                         ::testing::Values(kGermanSide, kEnglishSide),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Replaces the numeric suffix of the test name. GoogleTest accepts only
                           // letters, digits and underscores here, and the names must differ from
                           // each other.
                           return info.param == kGermanSide ? "German" : "English";
                         });

}  // namespace
}  // namespace zelvora::compiler
