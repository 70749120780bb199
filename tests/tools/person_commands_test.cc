// zelvora-dict's commands for a person at a terminal: lookup, grep and suggest, run as a
// program on two small glossaries: what they print, their exit codes and their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dictionary/dictionary_writer.h"
#include "platform/path.h"
#include "reading/data_folders.h"
#include "run_tool.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "tool_glossaries.h"
#ifndef _WIN32
#include "support/child_process.h"
#endif

namespace zelvora::testing {
namespace {

constexpr int kOk = 0;
constexpr int kNothingFound = 1;
constexpr int kUsage = 2;
constexpr int kFileProblem = 3;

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
    "H\xC3\xA4user\t[Pl.]  -  houses\n"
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
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildGlossaries(dir_, kGerman, kEnglish)); }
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
      {{"grep", "--en", "Weg"}, "way\tWeg [m.]\n"},
      {{"grep", "--en", "-i", "weg"}, "away\tweg [Adv.]\nway\tWeg [m.]\n"},
      {{"grep", "--en", "-i",
        "STRA\xC3\x9F"
        "E"},
       "street\tStra\xC3\x9F"
       "e [f.]\n"},
      {{"grep", "--de", "home"}, "Haus\tnach Hause  -  home\nHausaufgabe\t[f.]  -  homework\n"},
      {{"suggest", "--de", "Schmeterling"}, "Schmetterling\n"},
      // A swap of two letters before a letter typed for another, at the same distance.
      {{"suggest", "--en", "recieve"}, "to receive\nto relieve\n"},
      {{"suggest", "--de", "Hsus"}, "Haus\n"},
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

TEST_F(PersonCommandsTest, AHeadwordThatDiffersInLetterCaseOnlyIsTheEntry) {
  // "WEG" lands on one of the two headwords of its key, whichever a probe reads first.
  const ToolRun run = RunTool({"lookup", "--dir", dir_.path(), "--de", "WEG"});
  EXPECT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_TRUE(run.out == "Weg\n  [m.]  -  way; path\n" ||
              run.out == "weg\n  [Adv.]  -  away; gone\n")
      << run.out;
  EXPECT_EQ(run.err, "");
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
  // "kaxa" is a letter typed for another; the rest are two apart, equally rich, in file order.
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
  const std::string in_empty_dir_en = platform::JoinPath(empty_dir.path(), "e_g.lib");
  const Case cases[] = {
      {{"list", zero, "0"}, kFileProblem, "zelvora-dict: " + zero + ": no entries.\n"},
      {{"show", minus, "0"}, kFileProblem, "zelvora-dict: " + minus + ": no entries.\n"},
      {{"find", zero, "a"}, kFileProblem, "zelvora-dict: " + zero + ": no entries.\n"},
      {{"lookup", "--dir", empty_dir.path(), "--de", "a"},
       kFileProblem,
       "zelvora-dict: " + in_empty_dir + ": no entries.\n"},
      {{"grep", "--dir", empty_dir.path(), "--de", "a"},
       kFileProblem,
       "zelvora-dict: " + in_empty_dir + ": no entries.\n"},
      {{"suggest", "--dir", empty_dir.path(), "--de", "a"},
       kFileProblem,
       "zelvora-dict: " + in_empty_dir + ": no entries.\n"},
      {{"lookup", "--dir", empty_dir.path(), "--en", "a"},
       kFileProblem,
       "zelvora-dict: " + in_empty_dir_en + ": File not found.\n"},
      {{"lookup", "--de"}, kUsage, "zelvora-dict: lookup takes one word or text\nusage:"},
      {{"suggest", "--de", "--en", "x"}, kUsage, "zelvora-dict: give one of --de and --en"},
      {{"lookup", "--de", "-i", "x"}, kUsage, "zelvora-dict: lookup: unknown option -i"},
      {{"grep", "--de", "-x", "a"}, kUsage, "zelvora-dict: grep: unknown option -x"},
      {{"grep", "--de", "-m", "many", "a"}, kUsage, "zelvora-dict: -m needs a count"},
      {{"grep", "--de", "a", "b"}, kUsage, "zelvora-dict: grep takes one word or text"},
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

// The first line of `text`, without its line end.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The command line as a terminal user meets it: each row gives the arguments ("DIR" stands
// for the folder of the two glossaries), the exit code, the first line of standard output
// and a piece that standard error holds (empty: nothing on standard error).
TEST_F(PersonCommandsTest, CommandLineTable) {
  const std::string text_file = dir_.File("notes.txt");
  WriteBytes(text_file, "# Notes\nA text file, no dictionary at all.\n");
  struct Row {
    std::vector<std::string> args;
    int exit_code;
    std::string out_first_line;
    std::string err_holds;
    int out_lines = -1;  // the number of output lines, where it matters
  };
  const std::string missing = platform::JoinPath(dir_.path(), "none/g_e.lib");
  const Row rows[] = {
      // Errors name the program, the file and the reason.
      {{"count", missing}, kFileProblem, "", "zelvora-dict: " + missing + ": File not found.\n"},
      {{"count", "DIR"}, kFileProblem, "", "zelvora-dict: " + dir_.path() + ": Is a directory.\n"},
      {{"count", text_file},
       kFileProblem,
       "",
       "zelvora-dict: " + text_file + ": not a dictionary file.\n"},
      {{"lookup", "--dir", text_file, "--de", "Haus"}, kFileProblem, "", "zelvora-dict: "},
      // No entry of the word: said on standard error, near spellings, the landing shown.
      {{"lookup", "--dir", "DIR", "--de", "Xyzzyqq"},
       kNothingFound,
       "Ziel",
       "zelvora-dict: no entry for Xyzzyqq; nearest: Ziel\n"},
      {{"lookup", "--dir", "DIR", "--de", "Schmeterling"},
       kNothingFound,
       "H\xC3\xA4user",
       "zelvora-dict: perhaps you mean: Schmetterling\n"},
      {{"grep", "--dir", "DIR", "--de", "xylophone"}, kNothingFound, "", ""},
      {{"suggest", "--dir", "DIR", "--de", "xxxxxxxx"}, kNothingFound, "", ""},
      // Fallbacks, which name the headword they used.
      {{"lookup", "--dir", "DIR", "--en", "go"},
       kOk,
       "to go",
       "no entry for go; showing \"to go\""},
      {{"lookup", "--dir", "DIR", "--de", "Haeuser"},
       kOk,
       "H\xC3\xA4user",
       "showing \"H\xC3\xA4user\""},
      {{"lookup", "--dir", "DIR", "--de", "Strasse"},
       kOk,
       "Stra\xC3\x9F"
       "e",
       "showing"},
      {{"lookup", "--dir", "DIR", "--de", "haus"}, kOk, "Haus", ""},
      // Characters that Windows-1252 lacks find nothing, never the first entry.
      {{"lookup", "--dir", "DIR", "--de", "\xE6\x97\xA5\xE6\x9C\xAC"},
       kNothingFound,
       "",
       "no entry for \xE6\x97\xA5\xE6\x9C\xAC"},
      {{"lookup", "--dir", "DIR", "--en", "\xF0\x9F\x98\x80"}, kNothingFound, "", "no entry for"},
      {{"grep", "--dir", "DIR", "--de", "\xCE\xB1"}, kNothingFound, "", ""},
      {{"suggest", "--dir", "DIR", "--de", "\xCE\xB1"}, kNothingFound, "", ""},
      // GNU conventions.
      {{"--version"}, kOk, "zelvora-dict (Zelvora) " ZELVORA_VERSION, ""},
      {{"-h"}, kOk, "usage: zelvora-dict count FILE", ""},
      {{"lookup", "--dir=DIR", "--de", "Haus"}, kOk, "Haus", ""},
      {{"grep", "--dir", "DIR", "--de", "--", "-  home"}, kOk, "Haus\tnach Hause  -  home", ""},
      {{"lookup", "--dir", "DIR", "--de", "--", "--en"}, kNothingFound, "bar", "no entry for --en"},
      // Without --de or --en, both directions, each under its heading.
      {{"lookup", "--dir", "DIR", "Haus"}, kOk, "German-English", ""},
      {{"lookup", "--dir", "DIR", "clock"}, kOk, "English-German", ""},
      {{"grep", "--dir", "DIR", "train"}, kOk, "German-English", "", 2},
      {{"suggest", "--dir", "DIR", "Hsus"}, kOk, "German-English", ""},
      // grep's -i, -w and -m.
      {{"grep", "--dir", "DIR", "--de", "-i", "E"}, kOk, "?\tquestion mark", "", 10},
      {{"grep", "--dir", "DIR", "--de", "-i", "-m", "2", "E"}, kOk, "?\tquestion mark", "", 2},
      {{"grep", "--dir", "DIR", "--de", "-im2", "E"}, kOk, "?\tquestion mark", "", 2},
      {{"grep", "--dir", "DIR", "--de", "--max-count=1", "e"}, kOk, "?\tquestion mark", "", 1},
      {{"grep", "--dir", "DIR", "--de", "E"}, kNothingFound, "", ""},
      {{"grep", "--dir", "DIR", "--de", "-w", "home"}, kOk, "Haus\tnach Hause  -  home", "", 1},
      {{"grep", "--dir", "DIR", "--de", "-w", "hom"}, kNothingFound, "", ""},
      {{"grep", "--dir", "DIR", "--de", "-iw", "HOME"}, kOk, "Haus\tnach Hause  -  home", "", 1},
      // --tsv: one record a line, the direction first.
      {{"lookup", "--dir", "DIR", "--de", "--tsv", "Zug"}, kOk, "de\tZug\t[m.]  -  train", "", 1},
      {{"lookup", "--dir", "DIR", "--tsv", "Zug"}, kOk, "de\tZug\t[m.]  -  train", "", 1},
      {{"lookup", "--dir", "DIR", "--de", "--tsv", "Xyzzyqq"}, kNothingFound, "", "no entry", 0},
      {{"grep", "--dir", "DIR", "--tsv", "--en", "Weg"}, kOk, "en\tway\tWeg [m.]", "", 1},
      {{"suggest", "--dir", "DIR", "--tsv", "--de", "Hsus"}, kOk, "de\tHaus\t1", ""},
      // Usage errors.
      {{"lookup"}, kUsage, "", "zelvora-dict: lookup takes one word or text\nusage:"},
      {{"grep", "--dir"}, kUsage, "", "zelvora-dict: --dir needs a folder\nusage:"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    std::string trace;
    for (std::string& a : args) {
      if (a == "DIR") a = dir_.path();
      if (a == "--dir=DIR") a = "--dir=" + dir_.path();
      trace += a + " ";
    }
    SCOPED_TRACE(trace);
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exit_code, row.exit_code) << run.err;
    EXPECT_EQ(FirstLine(run.out), row.out_first_line);
    if (row.err_holds.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(row.err_holds), std::string::npos) << run.err;
    }
    if (row.out_lines >= 0) {
      EXPECT_EQ(LineCount(run.out), static_cast<std::size_t>(row.out_lines)) << run.out;
    }
  }
}

TEST_F(PersonCommandsTest, BothDirectionsGiveEachPartUnderItsHeading) {
  const ToolRun run = RunTool({"grep", "--dir", dir_.path(), "-m", "1", "[m.]"});
  EXPECT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_EQ(run.out,
            "German-English\nB\xC3\xA4r\t[m.]  -  bear\n\n"
            "English-German\nbear\tB\xC3\xA4r [m.]\n");
  const ToolRun tsv = RunTool({"grep", "--dir", dir_.path(), "--tsv", "-m", "1", "[m.]"});
  EXPECT_EQ(tsv.out, "de\tB\xC3\xA4r\t[m.]  -  bear\nen\tbear\tB\xC3\xA4r [m.]\n");
  // Neither part has an entry: each says so and shows where the viewer lands.
  const ToolRun none = RunTool({"lookup", "--dir", dir_.path(), "Xyzzyqq"});
  EXPECT_EQ(none.exit_code, kNothingFound);
  EXPECT_TRUE(none.out.starts_with("German-English\nZiel\n")) << none.out;
  EXPECT_NE(none.err.find("no entry for Xyzzyqq in English-German"), std::string::npos) << none.err;
  EXPECT_NE(none.out.find("\nEnglish-German\n"), std::string::npos) << none.out;
}

TEST_F(PersonCommandsTest, WithoutDirAMissingDictionaryListsTheFoldersTried) {
  for (const std::string& folder : tool::DefaultDataFolders()) {
    if (folder != "." && std::filesystem::exists(platform::JoinPath(folder, "g_e.lib"))) {
      GTEST_SKIP() << folder << " holds a dictionary";
    }
  }
  TempDir empty;
  const ToolRun run = RunToolIn(empty.path(), {"lookup", "--de", "Haus"});
  EXPECT_EQ(run.exit_code, kFileProblem);
#ifdef _WIN32
  EXPECT_TRUE(
      run.err.starts_with("zelvora-dict: g_e.lib: File not found in the current folder and "))
      << run.err;
#else
  EXPECT_EQ(run.err, std::string("zelvora-dict: g_e.lib: File not found in the current folder, "
                                 "/var/lib/zelvora and ") +
                         ZELVORA_INSTALLED_DATA_DIR + ".\n");
#endif
  EXPECT_EQ(run.out, "");
}

#ifndef _WIN32
// Runs a shell command line and gives its exit code.
int Shell(const std::string& command) {
  return WaitExit(Spawn(command), 30);
}

TEST_F(PersonCommandsTest, AWriteErrorEndsWithAMessageAndAClosedPipeQuietly) {
  const std::string tool = ZELVORA_DICT_TOOL;
  const std::string err = dir_.File("err");
  EXPECT_EQ(Shell(tool + " lookup --dir " + dir_.path() + " --de Haus > /dev/full 2> " + err),
            kFileProblem);
  EXPECT_EQ(ReadBytes(err), "zelvora-dict: standard output: write error.\n");
  // The pipe's reader has left before the tool writes; the tool ends by the system's signal
  // without a word.
  const std::string status = dir_.File("status");
  Shell("sh -c '(sleep 0.2; " + tool + " grep --dir " + dir_.path() + " --de -i e 2> " + err +
        "; echo $? > " + status + ") | true'");
  EXPECT_EQ(ReadBytes(status), "141\n");
  EXPECT_EQ(ReadBytes(err), "");
}
#endif

// Misspellings chosen to be typical: letters swapped, left out, doubled or typed for their
// neighbour. On the full Ding word list, the intended word comes first for at least 9 in 10.
TEST(SuggestQualityTest, TheIntendedWordComesFirstOnTheDingWordList) {
  const char* const kDing = "/usr/share/trans/de-en";
  if (!std::filesystem::exists(kDing)) GTEST_SKIP() << kDing << " is not installed (trans-de-en)";
  TempDir dir;
  const ToolRun build = RunTool({"build", "--from", "ding", kDing, "--out-dir", dir.path()});
  ASSERT_EQ(build.exit_code, kOk) << build.err;
  struct Misspelling {
    const char* direction;
    const char* typed;
    const char* intended;  // UTF-8
  };
  const Misspelling table[] = {
      {"--de", "Schmeterling", "Schmetterling"},
      {"--de", "Bahnhoff", "Bahnhof"},
      {"--de", "Kartofel", "Kartoffel"},
      {"--de", "Fahrad", "Fahrrad"},
      {"--de", "Wohnnung", "Wohnung"},
      {"--de", "Strasenbahn",
       "Stra\xC3\x9F"
       "enbahn"},
      {"--de", "Flugzeuk", "Flugzeug"},
      {"--de", "Geburstag", "Geburtstag"},
      {"--de", "Krankenhuas", "Krankenhaus"},
      {"--de", "Schuhle", "Schule"},
      {"--de", "Entschuldigunng", "Entschuldigung"},
      {"--de", "Zeitnug", "Zeitung"},
      {"--de", "Fenstre", "Fenster"},
      {"--de", "K\xC3\xBChlschank", "K\xC3\xBChlschrank"},
      {"--de", "Apotheek", "Apotheke"},
      {"--de", "W\xC3\xB6rtebruch", "W\xC3\xB6rterbuch"},
      {"--de", "Regenschrim", "Regenschirm"},
      {"--de",
       "Gl\xC3\xBC"
       "ckwunch",
       "Gl\xC3\xBC"
       "ckwunsch"},
      {"--en", "recieve", "to receive"},
      {"--en", "definately", "definitely"},
      {"--en", "seperate", "separate"},
      {"--en", "accomodation", "accommodation"},
      {"--en", "neccessary", "necessary"},
      {"--en", "goverment", "government"},
      {"--en", "enviroment", "environment"},
      {"--en", "tommorow", "tomorrow"},
      {"--en", "wierd", "weird"},
      {"--en", "beleive", "to believe"},
      {"--en", "untill", "until"},
      {"--en", "begining", "beginning"},
      {"--en", "freind", "friend"},
      {"--en", "libary", "library"},
      {"--en", "embarass", "to embarrass"},
      {"--en", "comittee", "committee"},
      {"--en", "knowlege", "knowledge"},
      {"--en", "bycicle", "bicycle"},
  };
  int first = 0;
  std::string missed;
  for (const Misspelling& m : table) {
    const ToolRun run = RunTool({"suggest", "--dir", dir.path(), m.direction, m.typed});
    const std::string top = FirstLine(run.out);
    // "separate" may come as the verb "to separate", "to receive" as "receive".
    const std::string_view intended = m.intended;
    if (top == intended || top == std::string("to ") + m.intended ||
        (intended.starts_with("to ") && top == intended.substr(3))) {
      ++first;
    } else {
      missed += std::string(m.typed) + " gave " + top + "; ";
    }
  }
  const int total = static_cast<int>(std::size(table));
  EXPECT_GE(first * 10, total * 9) << first << " of " << total << " first; " << missed;
}

}  // namespace
}  // namespace zelvora::testing
