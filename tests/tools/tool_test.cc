// zelvora-dict run as a program: output, exit codes and error messages of every command.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/dictionary_writer.h"
#include "run_tool.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

// The exit codes the tests here expect; the help also lists 1, for nothing found, which no command
// run here should return.
constexpr int kOk = 0;
constexpr int kUsage = 2;
constexpr int kFileProblem = 3;

// A small German-English glossary in the tool's input format (UTF-8).
const char kGlossary[] =
    "# test glossary\n"
    "Haus\t[n.]  -  house\t---\tnach Hause  -  home\n"
    "\xC3\x84rger\t[m.]  -  anger\n"
    "gehen\t[v/i.]  -  to go\n"
    "Stra\xC3\x9F"
    "e\t[f.]  -  street\n"
    "Bank\t[f.]  -  bench\n"
    "Au\t[f.]  -  meadow\n"
    "Zug\t[m.]  -  train\n"
    "Ziel\t[n.]  -  goal\n"
    "Ende\t[n.]  -  end\n"
    "mit\t[Pr\xC3\xA4p.] [Dat.]  -  with\n"
    "Fa\xC3\xA7"
    "ade\t[f.]  -  facade\n"
    "Uhr\t[f.]  -  clock; watch\n"
    "Caf\xC3\xA9\t[n.]  -  caf\xC3\xA9\n";

// GoogleTest makes a new fixture object for each test, so each test has its own folder and a
// freshly built g_e.lib. A test may therefore add files to the folder or overwrite the dictionary
// without changing what another test reads.
class ToolTest : public ::testing::Test {
 protected:
  // The dictionary is built by the tool itself, so a broken build command fails every test of this
  // fixture here. A fatal failure in SetUp makes GoogleTest skip the test body, which would
  // otherwise read a file that does not exist.
  void SetUp() override {
    WriteBytes(dir_.File("g.tsv"), kGlossary);
    const ToolRun build = RunTool({"build", "--from", "tsv", dir_.File("g.tsv"), "-o", lib()});
    ASSERT_EQ(build.exit_code, kOk) << build.err;
  }
  // The name matters: a Ding build with the fixture's folder as --out-dir writes its German side
  // to this same path.
  std::string lib() const { return dir_.File("g_e.lib"); }
  TempDir dir_;
};

// Expected indexes count from 0 in the order of the sort keys, not of the glossary's lines: "haus"
// has seven keys before it, so find prints 7. A text that is no whole headword gives the first key
// not before it ("g" gives 6, gehen), and one past the last key gives the last entry ("zzz" gives
// 12). A list shows 12 headwords from TOP on, so TOP 0 ends at Ziel and TOP 1 at Zug. Adding a
// word to the glossary shifts these numbers and the count of 13.
TEST_F(ToolTest, ReadingCommandsPrintUtf8) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Sorted by key: arger au bank cafe ende fassade gehen haus mit strasse uhr ziel zug.
  const Case cases[] = {
      {{"count", lib()}, "13\n"},
      {{"list", lib(), "0"},
       "\xC3\x84rger\nAu\nBank\nCaf\xC3\xA9\nEnde\nFa\xC3\xA7"
       "ade\ngehen\nHaus\nmit\n"
       "Stra\xC3\x9F"
       "e\nUhr\nZiel\n"},
      {{"list", lib(), "1"},
       "Au\nBank\nCaf\xC3\xA9\nEnde\nFa\xC3\xA7"
       "ade\ngehen\nHaus\nmit\nStra\xC3\x9F"
       "e\nUhr\n"
       "Ziel\nZug\n"},
      {{"find", lib(), "haus"}, "7\tHaus\n"},
      {{"find", lib(), "\xC3\xA4rger"}, "0\t\xC3\x84rger\n"},
      {{"find", lib(), "ARGER"}, "0\t\xC3\x84rger\n"},
      {{"find", lib(), "Stras"},
       "9\tStra\xC3\x9F"
       "e\n"},
      {{"find", lib(), "g"}, "6\tgehen\n"},
      {{"find", lib(), ""}, "0\t\xC3\x84rger\n"},
      {{"find", lib(), "zzz"}, "12\tZug\n"},
      {{"show", lib(), "7"}, "[n.]  -  house\n\n------\n\nnach Hause  -  home\n"},
      {{"show", lib(), "8"}, "[Pr\xC3\xA4p.] [Dat.]  -  with\n"},
      // e-acute is storable in a translation; c-cedilla only in the headword.
      {{"show", lib(), "3"}, "[n.]  -  caf\xC3\xA9\n"},
      {{"show", lib(), "5"}, "[f.]  -  facade\n"},
      {{"check", lib()}, "ok: 13 entries\n"},
  };
  for (const Case& c : cases) {
    // count and check have no third argument, so the size is tested before args[2] is read.
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 2 ? c.args[2] : ""));
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exit_code, kOk) << run.err;
    EXPECT_EQ(run.out, c.out);
    // A successful command must leave the error stream empty, so a stray warning fails the test
    // too.
    EXPECT_EQ(run.err, "");
  }
}

// File problems and wrong usage are told apart by exit code, and each by the start of its message.
// The limits in the range messages follow from the fixture's 13 entries: INDEX ends at 12, and TOP
// at 13 - 12 = 1, the last start that still fills a list of 12. "-1" is a whole number and so gets
// the range message, while "7x" is refused as no number despite its leading digit.
TEST_F(ToolTest, ErrorsAndUsage) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    // Only the beginning is compared, because the usage text follows many of the messages.
    std::string err_begins;
  };
  const std::string missing = dir_.File("missing.lib");
  WriteBytes(dir_.File("short.lib"), "ab");
  // This one-entry file is put together from raw bytes because the build command refuses fewer
  // than 12 entries and could not produce it.
  WriteBytes(dir_.File("few.lib"),
             RawDictionary({StoredEntry("a", EncodeLine("t") + "\x04" + std::string(1, '\0'))}));
  // Every message names the program and the file, and keeps the viewer's own texts.
  auto named = [](const std::string& path, const std::string& reason) {
    return "zelvora-dict: " + path + ": " + reason;
  };
  // The folder "no" is never created; a missing folder must give the same message as a missing
  // file.
  const std::string no_folder = dir_.File("no/dir.lib");
  const std::string short_file = dir_.File("short.lib");
  const std::string few = dir_.File("few.lib");
  const Case cases[] = {
      {{"count", missing}, kFileProblem, named(missing, "File not found.\n")},
      {{"show", missing, "0"}, kFileProblem, named(missing, "File not found.\n")},
      {{"check", missing}, kFileProblem, named(missing, "File not found.\n")},
      {{"count", no_folder}, kFileProblem, named(no_folder, "File not found.\n")},
      {{"count", short_file}, kFileProblem, named(short_file, "not a dictionary file.\n")},
      {{"check", short_file},
       kFileProblem,
       named(short_file, "not a dictionary file: the file is shorter than 4 bytes\n")},
      {{"check", few}, kFileProblem, named(few, "the file states 1 entries, fewer than 12\n")},
      {{"count", dir_.path()}, kFileProblem, named(dir_.path(), "Is a directory.\n")},
      {{}, kUsage, "zelvora-dict: no command given\nusage:"},
      {{"frobnicate"}, kUsage, "zelvora-dict: unknown command \"frobnicate\"\nusage:"},
      {{"count"}, kUsage, "zelvora-dict: count takes 1 argument\nusage:"},
      {{"list", lib()}, kUsage, "zelvora-dict: list takes 2 arguments\nusage:"},
      {{"list", lib(), "x"}, kUsage, "zelvora-dict: TOP must be a whole number"},
      {{"list", lib(), "2"}, kUsage, "zelvora-dict: TOP must be 0 ... 1 for this file"},
      {{"list", lib(), "-1"}, kUsage, "zelvora-dict: TOP must be 0 ... 1 for this file"},
      {{"show", lib(), "13"}, kUsage, "zelvora-dict: INDEX must be 0 ... 12 for this file"},
      {{"show", lib(), "7x"}, kUsage, "zelvora-dict: INDEX must be a whole number"},
      {{"build", "--from", "xml", "s", "-o", "f"}, kUsage, "zelvora-dict: build needs --from"},
      {{"build", "--from", "tsv", "s"}, kUsage, "zelvora-dict: build --from tsv takes -o FILE"},
      {{"build", "--from", "ding", "s", "-o", "f"},
       kUsage,
       "zelvora-dict: build --from ding takes --out-dir DIR"},
      {{"build", "--from"}, kUsage, "zelvora-dict: --from needs a value"},
  };
  for (const Case& c : cases) {
    // The first case has no arguments at all, so args[0] may be read only after the check for
    // empty.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0] + " " + std::to_string(c.args.size()));
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.err.starts_with(c.err_begins)) << run.err;
    // Usage and error texts belong on the error stream alone, so that output piped to another
    // program holds results only.
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ToolTest, HelpDocumentsEveryCommandAndTheGlossaryFormat) {
#ifdef _WIN32
  // On Windows the dictionaries lie beside the programs, as the zip unpacks them.
  const char* const folders = "the current folder, else from the folder of zelvora-dict.exe";
#else
  const char* const folders = "the current folder, else /var/lib/zelvora";
#endif
  const ToolRun run = RunTool({"--help"});
  EXPECT_EQ(run.exit_code, kOk);
  // The short option, and --help given after a command, must print the very same text as --help
  // alone.
  EXPECT_EQ(RunTool({"-h"}).out, run.out);
  EXPECT_EQ(RunTool({"grep", "--help"}).out, run.out);
  for (const char* needle :
       {"count FILE", "list FILE TOP", "find FILE TEXT", "show FILE INDEX", "check FILE",
        "build --from ding SOURCE --out-dir DIR", "build --from tsv SOURCE -o FILE",
        "headword<TAB>line<TAB>line", "exactly ---", "Exit status",
        "lookup [--dir DIR] [--de|--en] [--tsv] [--] WORD",
        "grep [--dir DIR] [--de|--en] [--tsv] [-i] [-w] [-m N] [--] TEXT",
        "suggest [--dir DIR] [--de|--en] [--tsv] [--] WORD", folders, "--tsv", "--version",
        "1  nothing found", "3  a file or I/O problem"}) {
    EXPECT_NE(run.out.find(needle), std::string::npos) << needle;
  }
  // The dictionaries' file names, in place of the help's stand-ins for them.
  for (const char* needle : {"files (e_g.lib, g_e.lib)", "--de: German words, g_e.lib",
                             "into DIR/e_g.lib and DIR/g_e.lib", "/x/g_e.lib:"}) {
    EXPECT_NE(run.out.find(needle), std::string::npos) << needle;
  }
  // A name still written in braces would mean that the help was printed before its file names were
  // filled in.
  EXPECT_EQ(run.out.find('{'), std::string::npos);
}

// Each failure must be found before any output file is created. Two cases have a good first line
// and a bad second one, hence the ":2:" in their messages, so lines read before the error must
// leave nothing behind either. The one-line source is well formed and fails only on its number of
// entries, so that message names no line.
TEST_F(ToolTest, BuildWritesNothingOnBadInput) {
  struct Case {
    std::vector<std::string> args;
    std::string source;
    std::string err;
  };
  const std::string out = dir_.File("out.lib");
  // A folder of its own is needed for the emptiness check, since the fixture's folder already
  // holds g.tsv and g_e.lib.
  const std::string out_dir = dir_.File("ding");
  // The folder must exist before the loop, as is_empty throws for a path that does not.
  std::filesystem::create_directory(out_dir);
  const Case cases[] = {
      {{"build", "--from", "tsv", dir_.File("bad.tsv"), "-o", out},
       "a\tb\nc\n",
       "zelvora-dict: " + dir_.File("bad.tsv") +
           ":2: no translation (expected headword<TAB>line...)\n"},
      {{"build", "--from", "tsv", dir_.File("bad.tsv"), "-o", out},
       "a\tb\n",
       "zelvora-dict: a dictionary needs at least 12 entries, this one has 1\n"},
      {{"build", "--from", "ding", dir_.File("bad.tsv"), "--out-dir", out_dir},
       "a :: b\nc | d :: e\n",
       "zelvora-dict: " + dir_.File("bad.tsv") + ":2: 2 German senses but 1 English senses\n"},
      {{"build", "--from", "ding", dir_.File("missing.txt"), "--out-dir", out_dir},
       "",
       "zelvora-dict: " + dir_.File("missing.txt") + ": File not found.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    // The last case has an empty source because its input, missing.txt, must not exist; nothing is
    // written for it.
    if (!c.source.empty()) WriteBytes(dir_.File("bad.tsv"), c.source);
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exit_code, kFileProblem);
    // The whole message is compared here, so a usage text after it would fail the test.
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(std::filesystem::is_empty(out_dir));
  }
}

TEST_F(ToolTest, DingBuildWritesBothDirectionsAndSummarises) {
  std::string source;
  // Twelve pairs, Worta :: worda to Wortl :: wordl, are just enough for the minimum of 12 entries.
  for (int i = 0; i < 12; ++i) {
    source += "Wort" + std::string(1, 'a' + i) + " {n} :: word" + std::string(1, 'a' + i) + "\n";
  }
  // This line repeats Worta and worda, which gives the one merged headword on each side, and
  // brings one new pair, so each side has 12 + 1 = 13 entries.
  source += "Worta {n} | W\xC3\xB6rter {pl} :: worda | words\n";
  // Both dictionaries go into the fixture's folder, so the g_e.lib built in SetUp is replaced.
  WriteBytes(dir_.File("de-en"), source);
  // The Ding lines alone: the word forms of the installed morphology would add entries.
  const ToolRun run = RunTool(
      {"build", "--from", "ding", dir_.File("de-en"), "--out-dir", dir_.path(), "--no-forms"});
  ASSERT_EQ(run.exit_code, kOk) << run.err;
  EXPECT_NE(run.out.find("g_e.lib: 13 entries for 13 headwords; 1 headwords merged"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("e_g.lib: 13 entries for 13 headwords; 1 headwords merged"),
            std::string::npos)
      << run.out;
  for (const char* name : {"g_e.lib", "e_g.lib"}) {
    const ToolRun check = RunTool({"check", dir_.File(name)});
    EXPECT_EQ(check.out, "ok: 13 entries\n") << name;
  }
  // Index 12 is the last of the 13 entries, as "words" sorts after worda ... wordl.
  const ToolRun find = RunTool({"find", dir_.File("e_g.lib"), "words"});
  EXPECT_EQ(find.out, "12\twords\n");
  const ToolRun show = RunTool({"show", dir_.File("e_g.lib"), "12"});
  // The plural's entry also points to the first term of its line, worda.
  EXPECT_EQ(show.out, "W\xC3\xB6rter [Pl.]\nsee also worda\n");
}

// Without --no-forms the German side grows from 12 entries to 32. The 20 more are the same on
// every machine only as long as the installed morphology knows no forms of the made-up words Worta
// ... Wortl.
TEST_F(ToolTest, DingBuildAddsTheWordFormsAndTheContractions) {
  std::string source;
  for (int i = 0; i < 12; ++i) {
    source += "Wort" + std::string(1, 'a' + i) + " {n} :: word" + std::string(1, 'a' + i) + "\n";
  }
  WriteBytes(dir_.File("de-en"), source);
  const ToolRun run =
      RunTool({"build", "--from", "ding", dir_.File("de-en"), "--out-dir", dir_.path()});
  ASSERT_EQ(run.exit_code, kOk) << run.err;
  // The contractions are there whatever morphology is installed.
  EXPECT_NE(run.out.find("g_e.lib: 32 entries for 12 headwords"), std::string::npos) << run.out;
  // Only the wording of the summary is checked, not the number of forms.
  EXPECT_NE(run.out.find("word forms as headwords"), std::string::npos) << run.out;
  const ToolRun check = RunTool({"check", dir_.File("g_e.lib")});
  EXPECT_EQ(check.out, "ok: 32 entries\n");
  const ToolRun find = RunTool({"find", dir_.File("g_e.lib"), "im"});
  // The index before the tab is left out of the comparison. The headword after it must be
  // compared, since find prints a neighbouring entry when the word itself is absent.
  EXPECT_EQ(find.out.substr(find.out.find('\t')), "\tim\n");
  // The index that find printed is passed on to show, so the test need not know where "im" is
  // sorted.
  const ToolRun show =
      RunTool({"show", dir_.File("g_e.lib"), find.out.substr(0, find.out.find('\t'))});
  EXPECT_EQ(show.out, "in dem  -  in the\n");
  // An unknown value for --english-forms is a usage error, although the source file is the one
  // that has just been built without trouble.
  const ToolRun refused = RunTool({"build", "--from", "ding", dir_.File("de-en"), "--out-dir",
                                   dir_.path(), "--english-forms", "guesswork"});
  EXPECT_EQ(refused.exit_code, kUsage);
}

}  // namespace
}  // namespace zelvora::testing
