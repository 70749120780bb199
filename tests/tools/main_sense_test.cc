// The order of an entry's groups: the sense a learner looks for comes first. Checked on the
// rule's parts with small lines, and on everyday words compiled from the real Ding word list.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "compile_paths.h"
#include "compiled_ding.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/function_words.h"
#include "compiler/group_rank.h"
#include "dictionary/text_encoding.h"
#include "ding_words.h"

namespace zelvora::compiler {
namespace {

// Works on the stored bytes: the headword must be given in Windows-1252 and the line comes back in
// the same encoding, unlike EntryOf's results in the test of inflected forms. The first entry with
// the headword decides.
std::string FirstLine(const DingDirection& d, const std::string& headword) {
  for (const DictionaryEntry& e : d.entries) {
    // An entry without lines gives an empty string, which keeps it apart from a headword that has
    // no entry at all.
    if (e.headword == headword) return e.lines.empty() ? std::string() : e.lines[0].text;
  }
  return "<no entry>";
}

// Most cases put the group that should lose first in the source, so the expected line appears only
// if the ranking moves it. The case with equal labels is the opposite: there the source order must
// survive.
TEST(GroupOrderTest, TheMainSenseComesFirstAndEveryGroupIsKept) {
  // Each case: source lines, in this order, and the first line the headword's entry shows.
  struct Case {
    const char* what;
    std::string source;
    int side;
    // Headword and expected line are written in UTF-8 like the source and converted only for the
    // comparison.
    std::string headword;
    std::string first_line;
  };
  // In the case about inflections, "Geschlecht; Familie" comes first and has no label, while
  // "Haus" is marked [arch.]. The "Haus" line also lists a plural and four further pairs, and that
  // evidence must outweigh the label. Where the headword's own term has nothing to show, as with
  // "lift", the line holds the translation alone, without a dash.
  const Case cases[] = {
      {"a synonym's labelled sense goes behind the main word's",
       "Einrichtung {f}; Haus {n} [adm.] :: establishment\n"
       "Haus {n} | H\xC3\xA4user {pl} :: house | houses\n",
       kGermanSide, "Haus", "[n.]  -  house"},
      {"a subject-field label goes behind an unlabelled sense",
       "Hund {m} [min.] :: mine car\nHund {m} :: dog\n", kGermanSide, "Hund", "[m.]  -  dog"},
      {"a narrowing comment goes behind",
       "gehen {vi} (enden) :: to turn out\ngehen {vi} :: to go\n", kGermanSide, "gehen",
       "[v/i.]  -  to go"},
      {"a region label weighs a little", "Aufzug {m} :: lift [Br.]\nHub {m} :: lift\n",
       kEnglishSide, "lift", "Hub [m.]"},
      {"equal labels keep the source order", "Aufzug {m} :: lift [Br.]\nAufzug {m} :: lift [Am.]\n",
       kEnglishSide, "lift", "[Br.]  -  Aufzug [m.]"},
      {"inflections and examples mark the central sense, a label notwithstanding",
       "Geschlecht {n}; Familie {f} :: house\n"
       "Haus {n} [arch.] | H\xC3\xA4user {pl} | a | b | c | d :: house | houses | a | b | c | d\n",
       kEnglishSide, "house", "Haus [n.] [arch.]"},
      {"a see-also group goes last",
       "Anstalt {f} | Anstalten {pl} | Schule :: institution | institutions | school\n"
       "Schule {f} (Gebäude) [school] :: school building\n",
       kGermanSide, "Schule", "[f.] (Gebäude) [school]  -  school building"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DingDirection d = CompileDingBothWays(c.source, "src", c.side);
    // Converting both strings keeps the umlauts of lines such as the one for "Schule" comparable
    // with the stored text.
    EXPECT_EQ(FirstLine(d, Utf8ToCp1252(c.headword)), Utf8ToCp1252(c.first_line));
  }
}

// The whole entry is compared, not just its opening, so a group that is dropped, doubled or
// swapped with an equal one fails the test.
TEST(GroupOrderTest, EqualRanksKeepSourceOrderAndNoLineIsLost) {
  // The five lines give "Bank" twice without a label, twice with a subject label and once as the
  // second word of its line. Plain and labelled lines alternate, so sorting has to move lines past
  // each other while "bench" stays before "settle" and "bank" before "sandbank".
  const std::string source =
      "Bank {f} :: bench\n"
      "Bank {f} [fin.] :: bank\n"
      "Bank {f} :: settle\n"
      "Ufer {n}; Bank {f} :: shore\n"
      "Bank {f} [geol.] :: sandbank\n";
  const DingDirection d = CompileDingBothWays(source, "src", kGermanSide);
  std::vector<std::string> texts;
  for (const DictionaryEntry& e : d.entries) {
    if (e.headword != "Bank") continue;
    // All text in this source is ASCII, so the stored lines can be compared without conversion.
    // The markers show that the plain, the synonym and the labelled senses form three blocks.
    for (const EntryLine& l : e.lines) texts.push_back(l.separator ? "<separator>" : l.text);
  }
  // A label weighs more than a minor synonym's place: "shore" goes before "bank" and
  // "sandbank", which keep their order.
  EXPECT_EQ(texts, (std::vector<std::string>{"[f.]  -  bench", "[f.]  -  settle", "<separator>",
                                             "[f.]  -  shore", "also: Ufer [n.]", "<separator>",
                                             "[f.] [fin.]  -  bank", "[f.] [geol.]  -  sandbank"}));
}

TEST(GroupOrderTest, EachCueMovesAGroupTheWayItSays) {
  // Ranks only order: each case holds two groups that differ in one cue, the first of which
  // must come before the second.
  const GroupTraits plain{.main_word = true, .commonness = 5};
  // Each call changes a fresh copy of `plain`, so the groups of a case differ only in the fields
  // its lambda sets and no change carries over to the next case.
  auto with = [&](auto change) {
    GroupTraits t = plain;
    change(t);
    return t;
  };
  struct Case {
    const char* what;
    GroupTraits before;
    GroupTraits after;
  };
  // Most rows compare one changed cue with the plain group. The rows on classes load the losing
  // side with advantages instead: a grammatical sense with commonness 0 and three labels must
  // still beat a line with forms, examples and commonness 12. The last two rows belong together:
  // being only a form loses when all else is equal, but it can be outweighed by a dated, labelled
  // sense of commonness 1 on the other side.
  const Case cases[] = {
      {"a commoner translation", with([](GroupTraits& t) { t.commonness = 7; }), plain},
      {"the line that lists the forms", with([](GroupTraits& t) { t.lists_forms = true; }), plain},
      {"the main word before a minor synonym", plain,
       with([](GroupTraits& t) { t.main_word = false, t.place = 3; })},
      {"no usage label", plain, with([](GroupTraits& t) { t.labels = 1; })},
      {"not dated", plain, with([](GroupTraits& t) { t.dated = true; })},
      {"no narrowing comment", plain, with([](GroupTraits& t) { t.comment = true; })},
      {"a region label weighs less than a usage label", with([](GroupTraits& t) { t.regions = 1; }),
       with([](GroupTraits& t) { t.labels = 1; })},
      {"a word before a phrase", plain, with([](GroupTraits& t) { t.translation_words = 3; })},
      {"the commoner word class", plain, with([](GroupTraits& t) { t.rarer_use = 2; })},
      // Classes that no cue outweighs.
      {"a function word's grammatical sense before the richest line",
       with([](GroupTraits& t) { t.grammatical = true, t.commonness = 0, t.labels = 3; }),
       with([](GroupTraits& t) { t.lists_forms = true, t.examples = true, t.commonness = 12; })},
      {"a sense of the word's own before a reference to another word",
       with([](GroupTraits& t) { t.labels = 1; }),
       with([](GroupTraits& t) { t.see_also = true, t.lists_forms = true; })},
      {"a sense of the word's own before its being a form of another word", plain,
       with([](GroupTraits& t) { t.form_only = true; })},
      {"but the form of an everyday word before a rare old sense of its own",
       with([](GroupTraits& t) { t.form_only = true, t.lists_forms = true, t.commonness = 8; }),
       with([](GroupTraits& t) { t.dated = true, t.labels = 1, t.commonness = 1; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lower rank goes first. The comparison is strict, so a cue that no longer had an effect
    // would make the two ranks equal and fail its case.
    EXPECT_LT(GroupRank(c.before), GroupRank(c.after));
  }
}

// Labels and comments reach differently far. A usage or subject label narrows the sense seen from
// either side, a comment only the side it stands on and only when it follows the word, and a
// region label does not narrow at all.
TEST(GroupOrderTest, NarrowedSensesAreToldFromTheTerms) {
  struct Case {
    std::string line;
    int side;
    bool narrowed;
  };
  // The lines are in Windows-1252, with umlauts and ß as single escaped bytes. The literal for
  // "Straße" is split after its escape because the following "e" is a hexadecimal digit and would
  // otherwise be read as part of it.
  const Case cases[] = {
      {"Hund {m} [min.] :: mine car", kGermanSide, true},
      {"Hund {m} [min.] :: mine car", kEnglishSide, true},  // labels stand on one side only
      {"Hund {m} :: dog", kGermanSide, false},
      {"Stra\xDF"
       "e {f} (in der Stadt) :: street",
       kGermanSide, true},
      // A comment narrows the words it follows, not their translation.
      {"und {conj} (fragend) :: and", kEnglishSide, false},
      {"(sich) freuen {vr} :: to be glad", kGermanSide, false},  // a comment before the word
      {"lift {m} [Br.] :: lift [Am.]", kGermanSide, false},
      {"Lift {m} [\xD6s.] :: lift [coll.]", kGermanSide, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The 0 picks the first sense, the only one these lines have.
    EXPECT_EQ(SenseIsNarrowed(ParseDingLine(c.line), 0, c.side), c.narrowed);
  }
}

// What is judged is the pair of word and translation, not the word alone. "der" is grammatical as
// "the" but not as "that; which; who", and "can" is as "können" but not as the container.
TEST(GroupOrderTest, FunctionWordsAreKnownByTheirGrammaticalSense) {
  struct Case {
    int side;
    const char* word;
    // Written as an entry would show it, in Windows-1252 and with its additions. A remark like
    // "(polite form of address)" or a list like "der; die; das" must not hide the grammatical
    // sense.
    const char* translation;
    bool grammatical;
  };
  // Words from all over the list, both sides, so that a word out of order goes unfound.
  const Case cases[] = {
      {kGermanSide, "Sie", "you (polite form of address)", true},
      {kGermanSide, "aber", "but", true},
      {kGermanSide, "der", "the", true},
      {kGermanSide, "der", "that; which; who", false},
      {kGermanSide, "den", "the", true},
      {kGermanSide, "zwischen", "between", true},
      {kGermanSide, "zu", "to", true},
      {kGermanSide, "Haus", "house", false},
      {kEnglishSide, "I", "ich", true},
      {kEnglishSide, "can", "k\xF6nnen", true},
      {kEnglishSide, "can", "Kanister [m.]", false},
      {kEnglishSide, "the", "der; die; das", true},
      {kEnglishSide, "within", "innerhalb", true},
      {kEnglishSide, "will", "Wille [m.]", false},
      {kEnglishSide, "theatre", "Theater [n.]", false},
  };
  for (const Case& c : cases) {
    // Word and translation are both needed in the trace, since some words occur in two cases with
    // opposite results.
    SCOPED_TRACE(std::string(c.word) + " / " + c.translation);
    EXPECT_EQ(IsGrammaticalSense(c.side, c.word, c.translation), c.grammatical);
  }
}

// Everyday words of each side and the translations that may open their entry. A word passes
// when the entry's first line holds one of them as a whole word. For the few that the word
// list's lines give no cue for (`later`: the everyday sense sits in a line as rich and as
// plain as the rarer one before it), the translation must at least be in the entry.
struct Everyday {
  const char* word;
  std::vector<const char*> translations;
  // False by default, so that a row is held to the strict check unless it says otherwise. Setting
  // it weakens the check for that word from the first line to the whole entry.
  bool later = false;
};

// Case matters in this table: "Weg" and "weg" are separate rows with different translations, and
// each must land on the headword with its own capitalisation.
const std::vector<Everyday>& GermanWords() {
  static const std::vector<Everyday> words = {
      {"Haus", {"house"}},
      {"Hund", {"dog"}},
      {"Katze", {"cat"}},
      {"Baum", {"tree"}},
      {"Wasser", {"water"}},
      {"Brot", {"bread"}},
      {"Tisch", {"table"}},
      {"Stuhl", {"chair"}},
      {"Buch", {"book"}},
      {"Auto", {"car"}},
      {"Stadt", {"town", "city"}},
      {"Straße", {"street", "road"}},
      {"Weg", {"way", "path"}},
      {"Mann", {"man"}},
      {"Frau", {"woman"}},
      {"Kind", {"child"}},
      {"Tag", {"day"}},
      {"Nacht", {"night"}},
      {"Zeit", {"time"}},
      {"Jahr", {"year"}},
      {"Hand", {"hand"}},
      {"Kopf", {"head"}},
      {"Auge", {"eye"}},
      {"Ärger", {"anger", "annoyance", "trouble"}},
      {"gehen", {"go"}},
      {"kommen", {"come"}},
      {"essen", {"eat"}},
      {"trinken", {"drink"}},
      {"schlafen", {"sleep"}},
      {"sehen", {"see", "look"}},
      {"machen", {"make", "do"}, true},
      {"sprechen", {"speak", "talk"}},
      {"schön", {"beautiful", "nice", "lovely"}},
      {"groß", {"big", "large", "tall"}},
      {"klein", {"small", "little"}},
      {"gut", {"good", "well"}},
      {"schnell", {"fast", "quick", "quickly"}},
      {"alt", {"old"}},
      {"neu", {"new"}},
      {"und", {"and"}},
      {"oder", {"or"}},
      {"aber", {"but"}},
      {"mit", {"with"}},
      {"nicht", {"not"}},
      {"heute", {"today"}},
      {"weg", {"away", "gone"}},
  };
  return words;
}

// Verbs are looked up with "to", because the test expects to land on exactly the text typed and
// the infinitive's headword includes it.
const std::vector<Everyday>& EnglishWords() {
  static const std::vector<Everyday> words = {
      {"house", {"Haus"}},
      {"dog", {"Hund"}},
      {"cat", {"Katze"}},
      {"tree", {"Baum"}},
      {"water", {"Wasser"}},
      {"bread", {"Brot"}},
      {"table", {"Tisch"}},
      {"chair", {"Stuhl"}},
      {"book", {"Buch"}},
      {"car", {"Auto", "Wagen"}},
      {"city", {"Stadt", "Großstadt"}},
      {"street", {"Straße"}},
      {"way", {"Weg"}},
      {"man", {"Mann"}},
      {"woman", {"Frau"}},
      {"child", {"Kind"}},
      {"day", {"Tag"}},
      {"night", {"Nacht"}},
      {"time", {"Zeit", "Mal"}},
      {"year", {"Jahr"}},
      {"hand", {"Hand"}},
      {"head", {"Kopf"}},
      {"eye", {"Auge"}},
      {"anger", {"Ärger", "Wut", "Zorn"}},
      {"to go", {"gehen"}},
      {"to come", {"kommen"}},
      {"to eat", {"essen"}},
      {"to drink", {"trinken"}},
      {"to sleep", {"schlafen"}},
      {"to see", {"sehen"}, true},
      {"to make", {"machen"}, true},
      {"to speak", {"sprechen"}},
      {"beautiful", {"schön"}},
      {"big", {"groß"}},
      {"small", {"klein"}},
      {"good", {"gut"}, true},
      {"fast", {"schnell"}},
      {"old", {"alt"}},
      {"new", {"neu"}},
      {"and", {"und"}, true},
      {"or", {"oder"}},
      {"with", {"mit"}},
      {"not", {"nicht"}},
      {"today", {"heute"}},
      {"away", {"weg", "fort"}},
  };
  return words;
}

// Parameterised by side, so that a failure in one direction does not keep the other from running.
class EverydayWordsTest : public ::testing::TestWithParam<int> {};

TEST_P(EverydayWordsTest, FirstLineHoldsTheEverydayTranslation) {
  const int side = GetParam();
  CompiledDirection* compiled = CompiledDirection::For(side);
  // Without the installed word list there is nothing to compile, so the test is reported as
  // skipped and not as failed. The pointer is used only after this check.
  if (compiled == nullptr) {
    GTEST_SKIP() << kDingPath << " is not installed (Debian package trans-de-en)";
  }
  const std::vector<Everyday>& words = side == kGermanSide ? GermanWords() : EnglishWords();
  int passed = 0;
  for (const Everyday& w : words) {
    SCOPED_TRACE(w.word);
    const CompiledDirection::Found found = compiled->Lookup(w.word);
    // An assertion, so one word that lands on another headword ends the test for this side, and
    // the words after it are not looked up. The lines of another entry would say nothing about
    // this word.
    ASSERT_EQ(found.headword, w.word) << "typing it lands elsewhere";
    // Has to come before the loop below, which calls front() on the lines.
    ASSERT_FALSE(found.lines.empty()) << w.word << " has no line";
    bool opens = false;
    bool anywhere = false;
    for (const char* t : w.translations) {
      // `opens` looks at the first line only and `anywhere` at each line of the entry. Both are
      // gathered for all words, so a word marked `later` can still be counted as opening with its
      // translation.
      opens |= HoldsWord(found.lines.front(), t);
      for (const std::string& l : found.lines) anywhere |= HoldsWord(l, t);
    }
    if (w.later) {
      EXPECT_TRUE(anywhere) << w.word << " lost its everyday translation";
    } else {
      // The message includes the line that was found, which shows at once which sense took the
      // first place.
      EXPECT_TRUE(opens) << w.word << " opens with: " << found.lines.front();
    }
    // Words marked `later` count only if they do open with the translation, so the total may stay
    // below the size of the table while the test passes.
    passed += opens ? 1 : 0;
  }
  // Printed for information. No pass rate is needed here, as each word has already been checked on
  // its own, unlike in the test of inflected forms.
  std::cout << passed << " of " << words.size() << " everyday words open with their translation\n";
}

INSTANTIATE_TEST_SUITE_P(BothSides, EverydayWordsTest, ::testing::Values(kGermanSide, kEnglishSide),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Gives the two instances readable names in the test report in place of
                           // their index.
                           return info.param == kGermanSide ? "German" : "English";
                         });

}  // namespace
}  // namespace zelvora::compiler
