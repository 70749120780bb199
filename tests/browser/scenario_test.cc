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
#include "replay_run.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;
using testing::JsonMismatch;
using testing::Lines;
using testing::ParseJson;
using testing::RunReplayDriver;
using testing::Scenario;
using testing::SetUpScenario;
using testing::TempDir;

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
  ASSERT_EQ(RunReplayDriver(sc, dir), 0) << testing::ReadBytes(dir.File("err.txt"));
  const std::string printed = testing::ReadBytes(dir.File("out.jsonl"));
  testing::RecordReplayOutput(GetParam() + ".jsonl", printed);

  const std::vector<std::string> output = Lines(printed);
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
    // The lines' content: a file the run made has the system's line ends (CR LF on Windows),
    // which the profile file's own tests check.
    std::string settings = testing::ReadBytes(dir.File(sc.settings_path));
    for (std::size_t at; (at = settings.find("\r\n")) != std::string::npos;) settings.erase(at, 1);
    EXPECT_EQ(Lines(settings), sc.settings_after);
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
