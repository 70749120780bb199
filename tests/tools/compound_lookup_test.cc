// lookup of a German word without an entry: a headword of the same search key (an old
// spelling), else the parts of a compound, each shown under its headword; a word that no split
// explains keeps the "no entry" answer. On a small glossary whose headwords offer the splits
// that the rules must choose among, and on the Ding word list when it is installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "ding_words.h"
#include "reading/compound_split.h"
#include "run_tool.h"
#include "support/temp_dir.h"
#include "tool_glossaries.h"

namespace zelvora::testing {
namespace {

constexpr int kOk = 0;
constexpr int kNothingFound = 1;

// UTF-8. "Häuser" and "Autos" only refer to their words, as the word list's plural forms do;
// "Schaft" and "Lein" are also suffixes; "Ei" is too short to be a part; "Amt" and "Stand" have
// richer entries than "Samt" and "Tand".
const char kGerman[] =
    "Informatik\t[f.]  -  computer science\n"
    "Ausbildung\t[f.]  -  training\n"
    "Freiheit\t[f.]  -  freedom\n"
    "Verlust\t[m.]  -  loss\n"
    "Kuss\t[m.]  -  kiss\n"
    "blass\tpale\n"
    "Gesicht\t[n.]  -  face\n"
    "hoch\thigh\n"
    "Hochhaus\t[n.]  -  high-rise\n"
    "Haus\t[n.]  -  house\n"
    "Hausdach\t[n.]  -  roof of a house\n"
    "Dach\t[n.]  -  roof\n"
    "H\xC3\xA4user\t[Pl.]  -  houses\tsee also Haus\n"
    "Block\t[m.]  -  block\n"
    "Aufgabe\t[f.]  -  task\n"
    "Hausaufgabe\t[f.]  -  homework\n"
    "Heft\t[n.]  -  exercise book\n"
    "rollen\t[v/i.]  -  to roll\n"
    "Treppe\t[f.]  -  stairs\n"
    "Farbe\t[f.]  -  colour\n"
    "Fernseher\t[m.]  -  television set\n"
    "Bund\t[m.]  -  federation\n"
    "Land\t[n.]  -  country\n"
    "Zeile\t[f.]  -  line\n"
    "Ende\t[n.]  -  end\n"
    "Schaft\t[m.]  -  shank\n"
    "Tisch\t[m.]  -  table\n"
    "Lein\t[m.]  -  flax\n"
    "Ei\t[n.]  -  egg\n"
    "Gelb\t[n.]  -  yellow\n"
    "Schmetterling\t[m.]  -  butterfly\n"
    "Arbeit\t[f.]  -  work\n"
    "Amt\t[n.]  -  office\tsein Amt antreten  -  to come into office\tim Amt sein  -  to hold "
    "office\n"
    "Samt\t[m.]  -  velvet\n"
    "Kopf\t[m.]  -  head\n"
    "Stand\t[m.]  -  stand\tder Stand der Dinge  -  the state of affairs\n"
    "Tand\t[m.]  -  trinkets\n"
    "landen\t[v/i.]  -  to land\n"
    "Teil\t[m.]  -  part\n"
    "Autos\t[Pl.]  -  cars\tsee also Auto\n"
    "Bahn\t[f.]  -  railway\n"
    "Kind\t[n.]  -  child\n"
    "Kinder\t[Pl.]  -  children\tsee also Kind\n"
    "Ern\t[m.]  -  hall\n"
    "Probe\t[f.]  -  sample\n"
    "proben\t[v/t.]  -  to rehearse\n"
    "Teilung\t[f.]  -  division\n"
    "Hoffnung\t[f.]  -  hope\n"
    "voll\tfull\n"
    "bei\tat\n"
    "sitzen\t[v/i.]  -  to sit\n"
    "der\tthe\n";
const char kEnglish[] =
    "house\tHaus [n.]\n"
    "work\tArbeit [f.]\n"
    "train\tZug [m.]\n"
    "goal\tZiel [n.]\n"
    "clock\tUhr [f.]\n"
    "way\tWeg [m.]\n"
    "away\tweg [Adv.]\n"
    "bear\tB\xC3\xA4r [m.]\n"
    "street\tStra\xC3\x9F"
    "e [f.]\n"
    "kiss\tKuss [m.]\n"
    "roof\tDach [n.]\n"
    "face\tGesicht [n.]\n";

class CompoundLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildGlossaries(dir_, kGerman, kEnglish)); }
  ToolRun Lookup(std::vector<std::string> args) {
    args.insert(args.begin(), {"lookup", "--dir", dir_.path()});
    return RunTool(args);
  }
  TempDir dir_;
};

// Each row: the word, the exit code, what standard error says after "no entry for WORD" (or
// its whole text when there is an entry), and standard output.
TEST_F(CompoundLookupTest, AWordWithoutAnEntryIsTakenByItsKeyOrSplitIntoParts) {
  struct Row {
    const char* word;
    int exit_code;
    std::string note;  // after "zelvora-dict: no entry for WORD"
    std::string out;
  };
  const Row rows[] = {
      // An old spelling: the headword of the same key, as the viewer lands on it.
      {"Ku\xC3\x9F", kOk, "; showing \"Kuss\"\n", "Kuss\n  [m.]  -  kiss\n"},
      // Two parts, joined directly and by a linking s; each part's entry under its headword.
      {"Informatikausbildung", kOk, "; showing its parts: Informatik + Ausbildung\n",
       "Informatik\n  [f.]  -  computer science\n\nAusbildung\n  [f.]  -  training\n"},
      {"Freiheitsverlust", kOk, "; showing its parts: Freiheit + Verlust\n",
       "Freiheit\n  [f.]  -  freedom\n\nVerlust\n  [m.]  -  loss\n"},
      // The linking elements es and n.
      {"Bundesland", kOk, "; showing its parts: Bund + Land\n",
       "Bund\n  [m.]  -  federation\n\nLand\n  [n.]  -  country\n"},
      {"Zeilenende", kOk, "; showing its parts: Zeile + Ende\n",
       "Zeile\n  [f.]  -  line\n\nEnde\n  [n.]  -  end\n"},
      // A first part with a small letter, and one spelt with the old ß.
      {"Hochblock", kOk, "; showing its parts: hoch + Block\n",
       "hoch\n  high\n\nBlock\n  [m.]  -  block\n"},
      {"Bla\xC3\x9Fgesicht", kOk, "; showing its parts: blass + Gesicht\n",
       "blass\n  pale\n\nGesicht\n  [n.]  -  face\n"},
      // A word with a small letter ends in one and may begin with a noun.
      {"hoffnungsvoll", kOk, "; showing its parts: Hoffnung + voll\n",
       "Hoffnung\n  [f.]  -  hope\n\nvoll\n  full\n"},
      // Stems: a verb without -en, a noun without its final e.
      {"Rolltreppe", kOk, "; showing its parts: rollen + Treppe\n",
       "rollen\n  [v/i.]  -  to roll\n\nTreppe\n  [f.]  -  stairs\n"},
      {"Farbfernseher", kOk, "; showing its parts: Farbe + Fernseher\n",
       "Farbe\n  [f.]  -  colour\n\nFernseher\n  [m.]  -  television set\n"},
      // The fewest parts: "Hausaufgabe" + "Heft", not "Haus" + "Aufgabe" + "Heft"; of two
      // parts each, the longer first part.
      {"Hausaufgabenheft", kOk, "; showing its parts: Hausaufgabe + Heft\n",
       "Hausaufgabe\n  [f.]  -  homework\n\nHeft\n  [n.]  -  exercise book\n"},
      {"Hochhausdach", kOk, "; showing its parts: Hochhaus + Dach\n",
       "Hochhaus\n  [n.]  -  high-rise\n\nDach\n  [n.]  -  roof\n"},
      // Where an s may link or begin the next part, the richer entry: "Arbeit" + s + "Amt",
      // but "Kopf" + "Stand". A stem ranks below a headword: "Land" + es, not "landen" + s.
      {"Arbeitsamt", kOk, "; showing its parts: Arbeit + Amt\n",
       "Arbeit\n  [f.]  -  work\n\nAmt\n  [n.]  -  office\n  sein Amt antreten  -  to come into "
       "office\n  im Amt sein  -  to hold office\n"},
      {"Kopfstand", kOk, "; showing its parts: Kopf + Stand\n",
       "Kopf\n  [m.]  -  head\n\nStand\n  [m.]  -  stand\n  der Stand der Dinge  -  the state of "
       "affairs\n"},
      {"Landesteil", kOk, "; showing its parts: Land + Teil\n",
       "Land\n  [n.]  -  country\n\nTeil\n  [m.]  -  part\n"},
      // A whole infinitive inside a noun ranks as a stem: "Probe" + n, not "proben".
      {"Probenteilung", kOk, "; showing its parts: Probe + Teilung\n",
       "Probe\n  [f.]  -  sample\n\nTeilung\n  [f.]  -  division\n"},
      // A plural of -er, which compounds keep, stands for its word before the last part.
      {"H\xC3\xA4userblock", kOk, "; showing its parts: H\xC3\xA4user + Block\n",
       "H\xC3\xA4user\n  [Pl.]  -  houses\n  see also Haus\n\nBlock\n  [m.]  -  block\n"},
      // The last part's form is the compound's: a plural may end it.
      {"Blockh\xC3\xA4user", kOk, "; showing its parts: Block + H\xC3\xA4user\n",
       "Block\n  [m.]  -  block\n\nH\xC3\xA4user\n  [Pl.]  -  houses\n  see also Haus\n"},
      // No split: a form that only refers to its word before the last part, a suffix that is
      // also a noun, a part of two letters, a verb as the last part of a word with a capital,
      // a noun as the last part of a word with a small letter, a hyphen, a misspelling.
      {"Autosbahn", kNothingFound, "; nearest: ", ""},
      // A headword with an ending is a form of that word, not "Kind" + "Ern".
      {"Kindern", kNothingFound, "; nearest: ", ""},
      // An article ends no word.
      {"beisitzender", kNothingFound, "; nearest: ", ""},
      {"Landschaft", kNothingFound, "; nearest: ", ""},
      {"Tischlein", kNothingFound, "; nearest: ", ""},
      {"Eigelb", kNothingFound, "; nearest: ", ""},
      {"Hausrollen", kNothingFound, "; nearest: ", ""},
      {"informatikausbildung", kNothingFound, "; nearest: ", ""},
      {"Informatik-Ausbildung", kNothingFound, "; nearest: ", ""},
      {"Schmeterling", kNothingFound, "; nearest: ", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    const ToolRun run = Lookup({"--de", row.word});
    EXPECT_EQ(run.exit_code, row.exit_code) << run.err;
    const std::string said = "zelvora-dict: no entry for " + std::string(row.word) + row.note;
    EXPECT_TRUE(run.err.starts_with(said)) << run.err;
    if (row.exit_code == kOk) {
      EXPECT_EQ(run.err, said);
      EXPECT_EQ(run.out, row.out);
    } else {
      // Today's answer: the landing's entry follows, the near spellings are offered.
      EXPECT_FALSE(run.out.empty());
    }
  }
}

TEST_F(CompoundLookupTest, BothDirectionsTsvAndEnglishWords) {
  // Without --de or --en the German part shows the parts; the English part has nothing to say.
  const ToolRun both = Lookup({"Freiheitsverlust"});
  EXPECT_EQ(both.exit_code, kOk) << both.err;
  EXPECT_EQ(both.out, "German-English\nFreiheit\n  [f.]  -  freedom\n\nVerlust\n  [m.]  -  loss\n");
  EXPECT_EQ(both.err,
            "zelvora-dict: no entry for Freiheitsverlust in German-English; showing its parts: "
            "Freiheit + Verlust\n");
  // --tsv gives each part's records under its own headword.
  const ToolRun tsv = Lookup({"--de", "--tsv", "Freiheitsverlust"});
  EXPECT_EQ(tsv.exit_code, kOk);
  EXPECT_EQ(tsv.out, "de\tFreiheit\t[f.]  -  freedom\nde\tVerlust\t[m.]  -  loss\n");
  // English words are not split; their key is taken as in German.
  const ToolRun english = Lookup({"--en", "housework"});
  EXPECT_EQ(english.exit_code, kNothingFound);
  EXPECT_NE(english.err.find("no entry for housework; nearest: "), std::string::npos);
  const ToolRun key = Lookup({"--en", "away."});
  EXPECT_EQ(key.exit_code, kOk);
  EXPECT_EQ(key.err, "zelvora-dict: no entry for away.; showing \"away\"\n");
}

TEST(CompoundSplitTest, AnEntryOnlyRefersToOtherWordsWhenEachGroupDoes) {
  struct Case {
    std::vector<std::string> lines;
    bool refers;
  };
  const Case cases[] = {
      {{"[Pl.]  -  houses", "see also Haus"}, true},
      {{"[Pl.]  -  houses", "see also Haus", "", "------", "", "ging  -  went", "see also gehen"},
       true},
      {{"[n.]  -  house"}, false},
      {{"[m.]  -  way", "", "------", "", "[Pl.]  -  ways", "see also Weg"}, false},
      {{"see also Weg", "", "------", "", "[m.]  -  way"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "(none)" : c.lines.front());
    EXPECT_EQ(tool::OnlyRefersToOtherWords(c.lines), c.refers);
  }
}

// The examples, on the full word list.
TEST(CompoundLookupDingTest, TheWordListsOwnWordsSplit) {
  if (!std::filesystem::exists(compiler::kDingPath)) {
    GTEST_SKIP() << compiler::kDingPath << " is not installed (trans-de-en)";
  }
  TempDir dir;
  const ToolRun build =
      RunTool({"build", "--from", "ding", compiler::kDingPath, "--out-dir", dir.path()});
  ASSERT_EQ(build.exit_code, kOk) << build.err;
  struct Row {
    const char* word;
    int exit_code;
    const char* note;  // after "no entry for WORD"
  };
  const Row rows[] = {
      {"Ku\xC3\x9F", kOk, "; showing \"Kuss\""},
      {"Informatikausbildung", kOk, "; showing its parts: Informatik + Ausbildung"},
      {"Freiheitsverlust", kOk, "; showing its parts: Freiheit + Verlust"},
      {"Bla\xC3\x9Fgesicht", kOk, "; showing its parts: blass + Gesicht"},
      {"Schmeterling", kNothingFound, "; nearest: "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    const ToolRun run = RunTool({"lookup", "--dir", dir.path(), "--de", row.word});
    EXPECT_EQ(run.exit_code, row.exit_code) << run.err;
    EXPECT_TRUE(
        run.err.starts_with("zelvora-dict: no entry for " + std::string(row.word) + row.note))
        << run.err;
  }
}

}  // namespace
}  // namespace zelvora::testing
