// zelvora-dict's commands for a person at a terminal: lookup, grep and suggest, run as a
// program on two small glossaries, and a file without entries.
#include <gtest/gtest.h>

#include "dictionary/dictionary_writer.h"
#include "platform/path.h"
#include "run_tool.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

constexpr int kOk = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;

// UTF-8. German: "Weg" and "weg" share a key, as do "Bär" and "bar"; "?" is a headword.
const char kGerman[] =
    "Haus\t[n.]  -  house\t---\tnach Hause  -  home\n"
    "Hausaufgabe\t[f.]  -  homework\n"
    "B\xC3\xA4r\t[m.]  -  bear\n"
    "bar\t[Adj.]  -  bare; in cash\n"
    "Schmetterling\t[m.]  -  butterfly\n"
    "Weg\t[m.]  -  way; path\n"
    "weg\t[Adv.]  -  away; gone\n"
    "gehen\t[v/i.]  -  to go\n"
    "Stra\xC3\x9F"
    "e\t[f.]  -  street\n"
    "Zug\t[m.]  -  train\n"
    "Ziel\t[n.]  -  goal\n"
    "Uhr\t[f.]  -  clock; watch\n"
    "?\tquestion mark\n";
const char kEnglish[] =
    "house\tHaus [n.]\n"
    "Togo\tTogo [n.]\n"
    "to go\tgehen [v/i.]\n"
    "to receive\tempfangen [v/t.]\n"
    "to relieve\tentlasten [v/t.]\n"
    "way\tWeg [m.]\n"
    "away\tweg [Adv.]\n"
    "bear\tB\xC3\xA4r [m.]\n"
    "street\tStra\xC3\x9F"
    "e [f.]\n"
    "train\tZug [m.]\n"
    "goal\tZiel [n.]\n"
    "clock\tUhr [f.]\n";

class PersonCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.File("g.tsv"), kGerman);
    WriteBytes(dir_.File("e.tsv"), kEnglish);
    for (const auto& [source, target] : {std::pair{"g.tsv", "g_e.lib"}, {"e.tsv", "e_g.lib"}}) {
      const ToolRun build =
          RunTool({"build", "--from", "tsv", dir_.File(source), "-o", dir_.File(target)});
      ASSERT_EQ(build.exit_code, kOk) << build.err;
    }
  }
  TempDir dir_;
};

TEST_F(PersonCommandsTest, LookupGrepAndSuggestPrintUtf8) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"lookup", "--de", "Haus"},
       "Haus\n  [n.]  -  house\n  \n  ------\n  \n  nach Hause  -  home\n"},
      // The typed headword among those of its key; the case differs from every headword.
      {{"lookup", "--de", "weg"}, "weg\n  [Adv.]  -  away; gone\n"},
      {{"lookup", "--de", "Weg"}, "Weg\n  [m.]  -  way; path\n"},
      {{"lookup", "--de", "bar"}, "bar\n  [Adj.]  -  bare; in cash\n"},
      {{"lookup", "--de", "B\xC3\xA4r"}, "B\xC3\xA4r\n  [m.]  -  bear\n"},
      {{"lookup", "--en", "to go"}, "to go\n  gehen [v/i.]\n"},
      {{"lookup", "--en", "Togo"}, "Togo\n  Togo [n.]\n"},
      {{"lookup", "--de", "Hau"},
       "no entry for Hau; nearest: Haus\nHaus\n  [n.]  -  house\n  \n  ------\n  \n  nach Hause  - "
       " home\n"},
      // A character that Windows-1252 lacks matches nothing: not the "?" it would become.
      {{"lookup", "--de", "\xCE\xB1"}, "no entry for \xCE\xB1; nearest: ?\n?\n  question mark\n"},
      {{"grep", "--de", "\xCE\xB1"}, ""},
      {{"grep", "--en", "Weg"}, "way\tWeg [m.]\n"},
      {{"grep", "--en", "-i", "weg"}, "away\tweg [Adv.]\nway\tWeg [m.]\n"},
      {{"grep", "--de", "-i", "STRASSE"}, ""},
      {{"grep", "--en", "-i",
        "STRA\xC3\x9F"
        "E"},
       "street\tStra\xC3\x9F"
       "e [f.]\n"},
      {{"grep", "--de", "home"}, "Haus\tnach Hause  -  home\nHausaufgabe\t[f.]  -  homework\n"},
      {{"suggest", "--de", "Schmeterling"}, "Schmetterling\n"},
      {{"suggest", "--en", "recieve"}, "to receive\nto relieve\n"},
      {{"suggest", "--de", "Hsus"}, "Haus\n"},
      {{"suggest", "--de", "xxxxxxxx"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    std::vector<std::string> with_dir = {c.args[0], "--dir", dir_.path()};
    with_dir.insert(with_dir.end(), c.args.begin() + 1, c.args.end());
    const ToolRun run = RunTool(with_dir);
    EXPECT_EQ(run.exit_code, kOk) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(PersonCommandsTest, WithoutAnExactHeadwordTheLineSaysSoAndTheSearchLandingStands) {
  // "WEG" is no headword; the search lands on one of the two of its key, whichever a probe
  // reads first.
  const ToolRun run = RunTool({"lookup", "--dir", dir_.path(), "--de", "WEG"});
  EXPECT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_TRUE(run.out == "no entry for WEG; nearest: Weg\nWeg\n  [m.]  -  way; path\n" ||
              run.out == "no entry for WEG; nearest: weg\nweg\n  [Adv.]  -  away; gone\n")
      << run.out;
}

TEST_F(PersonCommandsTest, WithoutDirTheCurrentFolderIsRead) {
  const ToolRun run = RunToolIn(dir_.path(), {"lookup", "--en", "clock"});
  EXPECT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_EQ(run.out, "clock\n  Uhr [f.]\n");
}

TEST_F(PersonCommandsTest, SuggestGivesAtMostTenClosestFirst) {
  std::string many;
  // 12 headwords at distance 2 from "kaaa", then one at distance 1.
  for (char c = 'a'; c < 'a' + 12; ++c) many += std::string("k") + c + "xa\tt\n";
  many += "kaab\tt\n";
  WriteBytes(dir_.File("m.tsv"), many);
  TempDir other;
  ASSERT_EQ(RunTool({"build", "--from", "tsv", dir_.File("m.tsv"), "-o", other.File("g_e.lib")})
                .exit_code,
            kOk);
  const ToolRun run = RunTool({"suggest", "--dir", other.path(), "--de", "kaaa"});
  EXPECT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_EQ(run.out, "kaab\nkaxa\nkbxa\nkcxa\nkdxa\nkexa\nkfxa\nkgxa\nkhxa\nkixa\n");
}

TEST_F(PersonCommandsTest, FileProblemsAndUsage) {
  WriteBytes(dir_.File("zero.lib"), Le32(1));    // a count of 0
  WriteBytes(dir_.File("minus.lib"), Le32(-5));  // a count below 0
  TempDir empty_dir;
  WriteBytes(empty_dir.File("g_e.lib"), Le32(1));
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string err;
  };
  // The tool names the file as it joins it to --dir, with the system's separator.
  const std::string in_empty_dir = platform::JoinPath(empty_dir.path(), "g_e.lib");
  const std::string zero = dir_.File("zero.lib");
  const std::string minus = dir_.File("minus.lib");
  const Case cases[] = {
      {{"list", zero, "0"}, kFailure, "zelvora-dict: " + zero + " has no entries\n"},
      {{"show", minus, "0"}, kFailure, "zelvora-dict: " + minus + " has no entries\n"},
      {{"find", zero, "a"}, kFailure, "zelvora-dict: " + zero + " has no entries\n"},
      {{"lookup", "--dir", empty_dir.path(), "--de", "a"},
       kFailure,
       "zelvora-dict: " + in_empty_dir + " has no entries\n"},
      {{"grep", "--dir", empty_dir.path(), "--de", "a"},
       kFailure,
       "zelvora-dict: " + in_empty_dir + " has no entries\n"},
      {{"lookup", "--dir", empty_dir.path(), "--en", "a"}, kFailure, "File not found.\n"},
      {{"lookup", "--de"}, kUsage, "zelvora-dict: lookup takes one word or text\nusage:"},
      {{"grep", "x"}, kUsage, "zelvora-dict: grep needs --de or --en\nusage:"},
      {{"suggest", "--de", "--en", "x"}, kUsage, "zelvora-dict: give one of --de and --en\nusage:"},
      {{"lookup", "--de", "-i", "x"},
       kUsage,
       "zelvora-dict: lookup takes one word or text\nusage:"},
      {{"grep", "--de", "--dir"}, kUsage, "zelvora-dict: --dir needs a folder\nusage:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace zelvora::testing
