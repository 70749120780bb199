// Scenario tests of the headless driver: each case is a script (scenarios/NAME.replay) and
// the fields its output lines must show (scenarios/NAME.expected). Lines of the script that
// begin with "@" set up the case instead of being run:
//   @dict e_g|g_e COUNT       generated entries: "e"/"g" and the index in four letters
//                             ("eaaaa", "eaaab", ...), each with the one line "e<index>"
//   @words e_g|g_e W1 W2 ...  entries with these headwords, each with the line "<W> line"; a
//                             "~" in a word stands for a space ("to~go")
//   @settings-path PATH       the settings file given to the driver (default zelvora.ini)
//   @settings LINE            a line of the settings file as it is before the run
//   @file PATH                an empty regular file
//   @expect-settings LINE     after the run the settings file holds exactly these lines
//   @expect-no-file PATH      after the run PATH does not exist
// The expected file holds one JSON object per output line (the start-up first), naming the
// fields that line must show; fields it leaves out are not checked. "#" lines are comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/format.h"
#include "dictionary/text_encoding.h"
#include "json_value.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;
using testing::JsonMismatch;
using testing::ParseJson;
using testing::TempDir;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Words(std::int64_t i) {
  std::string s(4, 'a');
  for (int pos = 3; pos >= 0; --pos, i /= 26) s[pos] = static_cast<char>('a' + i % 26);
  return s;
}

void WriteDictionary(const std::string& path, const std::vector<DictionaryEntry>& entries) {
  if (entries.size() >= static_cast<std::size_t>(kMinEntries)) {
    DictionaryWriter::Write(path, entries);
    return;
  }
  // Too few entries for the writer: the same bytes laid out by hand.
  std::vector<std::string> stored;
  for (const auto& e : entries) stored.push_back(EncodeEntry(e));
  testing::WriteBytes(path, testing::RawDictionary(stored));
}

struct Scenario {
  std::string script;  // what the driver runs
  std::string settings_path = "zelvora.ini";
  std::vector<std::string> settings_before;
  bool has_settings = false;
  std::vector<std::string> settings_after;
  bool check_settings_after = false;
  std::vector<std::string> absent_after;
};

Scenario SetUpScenario(const std::string& source, const TempDir& dir) {
  Scenario sc;
  for (const std::string& line : Lines(source)) {
    if (line.empty() || line[0] != '@') {
      sc.script += line + "\n";
      continue;
    }
    std::istringstream words(line.substr(1));
    std::string directive;
    words >> directive;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (directive == "dict" || directive == "words") {
      std::istringstream args(rest);
      std::string name;
      args >> name;
      if (name != "e_g" && name != "g_e") throw std::runtime_error("bad set-up line: " + line);
      std::vector<DictionaryEntry> entries;
      if (directive == "dict") {
        std::int64_t count = 0;
        args >> count;
        for (std::int64_t i = 0; i < count; ++i) {
          entries.push_back(
              {name.substr(0, 1) + Words(i), {{name.substr(0, 1) + std::to_string(i)}}});
        }
      } else {
        std::vector<std::string> headwords;
        for (std::string w; args >> w;) {
          std::replace(w.begin(), w.end(), '~', ' ');
          headwords.push_back(Utf8ToCp1252(w));
        }
        entries = testing::EntriesFor(headwords);
      }
      WriteDictionary(dir.File(name + ".lib"), entries);
    } else if (directive == "settings-path") {
      sc.settings_path = rest;
    } else if (directive == "settings") {
      sc.settings_before.push_back(rest);
      sc.has_settings = true;
    } else if (directive == "file") {
      testing::WriteBytes(dir.File(rest), "");
    } else if (directive == "expect-settings") {
      sc.settings_after.push_back(rest);
      sc.check_settings_after = true;
    } else if (directive == "expect-no-file") {
      sc.absent_after.push_back(rest);
    } else {
      throw std::runtime_error("unknown set-up line: " + line);
    }
  }
  if (sc.has_settings) {
    std::string bytes;
    for (const auto& l : sc.settings_before) bytes += l + "\n";
    testing::WriteBytes(dir.File(sc.settings_path), bytes);
  }
  return sc;
}

std::string ScenarioDir() {
  return ZELVORA_SCENARIO_DIR;
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  std::istringstream list(ZELVORA_SCENARIOS);
  for (std::string name; list >> name;) names.push_back(name);
  return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, OutputShowsTheExpectedFields) {
  const std::string base = ScenarioDir() + "/" + GetParam();
  const std::string source = testing::ReadBytes(base + ".replay");
  const std::vector<std::string> expected_lines = Lines(testing::ReadBytes(base + ".expected"));

  TempDir dir;
  const Scenario sc = SetUpScenario(source, dir);
  testing::WriteBytes(dir.File("script.replay"), sc.script);
  const std::string command = "cd '" + dir.path() + "' && '" ZELVORA_REPLAY_PATH "' --settings '" +
                              sc.settings_path + "' script.replay > out.jsonl 2> err.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << testing::ReadBytes(dir.File("err.txt"));

  const std::vector<std::string> output = Lines(testing::ReadBytes(dir.File("out.jsonl")));
  std::size_t step = 0;
  for (const std::string& line : expected_lines) {
    if (line.empty() || line[0] == '#') continue;
    ASSERT_LT(step, output.size()) << "the driver printed only " << output.size() << " lines";
    SCOPED_TRACE("output line " + std::to_string(step + 1) + ": " + output[step]);
    EXPECT_EQ(JsonMismatch(ParseJson(line), ParseJson(output[step])), "");
    ++step;
  }
  EXPECT_EQ(step, output.size()) << "lines without an expectation";

  if (sc.check_settings_after) {
    EXPECT_EQ(Lines(testing::ReadBytes(dir.File(sc.settings_path))), sc.settings_after);
  }
  for (const auto& path : sc.absent_after) {
    EXPECT_FALSE(fs::exists(dir.File(path))) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zelvora
