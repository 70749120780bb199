/*
 * Runs the shell's start-up, event loop and shutdown against a recording host, then checks the
 * journal of steps, the exit code and the settings file. The fixture fills a folder with
 * dictionaries; RunApplication asks the host for the windows, and the host's `inside` callback
 * plays the user while the loop runs. Both forms are destroyed before RunApplication returns, so
 * checks on a form belong inside that callback, while the journal and the file can be read
 * afterwards.
 */
#include "shell/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "dictionary/dictionary_writer.h"
#include "recording_application.h"
#include "shell/error_box_title.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::CurrentFolder;
using testing::GeneratedEntries;
using testing::Journal;
using testing::ReadBytes;
using testing::RecordingApplication;
using testing::TempDir;

// The program in a data folder of its own with both dictionaries, 40 and 1234 entries.
class ApplicationSequenceTest : public ::testing::Test {
 protected:
  ApplicationSequenceTest() {
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(40));
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(1234));
  }
  int Run() { return RunApplication(app_, settings_); }
  // A folder at this path does not count as written settings.
  bool SettingsWritten() const { return std::filesystem::is_regular_file(settings_); }

  TempDir dir_;
  // Needs the path of `dir_`, so it must stay declared after it; members are destroyed in reverse,
  // so this one also goes before the folder does.
  CurrentFolder in_data_{dir_.path()};
  std::string settings_ = dir_.File("zelvora.ini");
  RecordingApplication app_;
};

TEST_F(ApplicationSequenceTest, StartUpAndShutdownRunInTheirOrder) {
  EXPECT_EQ(Run(), 0);
  // The whole journal is compared, so an added, missing or moved step fails here. Of the 40
  // entries, 12 are in the list when the window is shown.
  EXPECT_EQ(app_.journal,
            (Journal{"title Zelvora 95", "create Form1", "show Form1 with 12 rows",
                     "create AboutBox", "event loop", "destroy AboutBox", "destroy Form1"}))
      << "the start-up has filled the list before the window is shown";
  EXPECT_EQ(ErrorBoxTitle(), "Zelvora 95") << "the error boxes' caption, set before any window";
  EXPECT_EQ(app_.settings_path, settings_);
}

TEST_F(ApplicationSequenceTest, AStartUpErrorIsShownBeforeTheWindowWhichStillOpens) {
  // Just one of the two files goes: e_g.lib is still there, yet the list is expected to stay
  // empty.
  std::filesystem::remove(dir_.File("g_e.lib"));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(app_.journal, (Journal{"title Zelvora 95", "create Form1", "error File not found.",
                                   "show Form1 with 0 rows", "create AboutBox", "event loop",
                                   "destroy AboutBox", "destroy Form1"}));
}

TEST_F(ApplicationSequenceTest, WithoutAPathTheSettingsAreTheRunningProgramsOwn) {
  settings_.clear();
  // Must not close the form: the empty path stands for the default one, and a close would write
  // the settings there.
  app_.inside = [](MainForm&) {};
  Run();
  EXPECT_EQ(app_.settings_path.native(), DefaultSettingsPath().native());
  EXPECT_TRUE(app_.settings_path.Text().ends_with(".ini")) << app_.settings_path.Text();
}

TEST_F(ApplicationSequenceTest, TheAboutItemShowsTheCountsReadAtStartUpOnEveryShowing) {
  app_.inside = [](MainForm& form) {
    form.About.UserChoose();
    form.About.UserChoose();
  };
  Run();
  // Skips the five steps up to and including "event loop" and drops the two destroy steps, which
  // leaves what the two choices caused.
  const Journal showings(app_.journal.begin() + 5, app_.journal.end() - 2);
  EXPECT_EQ(showings, (Journal{"focus OKButton", "show AboutBox: 40 words, 1234 words",
                               "focus OKButton", "show AboutBox: 40 words, 1234 words"}))
      << "OK takes the focus, then FormActivate writes the counts";
}

TEST_F(ApplicationSequenceTest, FileExitAsksTheWindowToCloseAndTheCloseWritesTheSettings) {
  bool closed = false;
  app_.inside = [&](MainForm& form) {
    form.Exit.UserChoose();
    EXPECT_EQ(app_.journal.back(), "close Form1");
    EXPECT_FALSE(SettingsWritten()) << "the window's close runs FormClose, not ExitClick";
    // The recording window merely notes the request to close, so the test does the window's part
    // itself; this call is what writes the file.
    closed = form.Close();
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(closed);
  EXPECT_NE(ReadBytes(settings_).find("Direction=English-German"), std::string::npos);
}

// The session's steps in the order the desktop sends them, then the window's close.
TEST_F(ApplicationSequenceTest, TheSessionsEndClosesWithoutTheSettingsAndQuitsWithZero) {
  enum Step { kQuery, kSave, kEnd };
  // A query alone already keeps the later close from writing the settings, but does not quit. A
  // save quits only after a query; without one, the close writes as usual.
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool quits;
    bool settings_written;
  } cases[] = {
      {"query, then end", {kQuery, kEnd}, true, false},
      {"query, then save", {kQuery, kSave}, true, false},
      {"query only", {kQuery}, false, false},
      {"a save without the query is a checkpoint", {kSave}, false, true},
      {"no session request", {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one path. Without this, the file from the checkpoint case would let the next
    // case pass even if its own close wrote nothing.
    std::filesystem::remove(settings_);
    // A new host for each case, so that the journal counts this case's quits alone.
    RecordingApplication app;
    bool closed = false;
    app.inside = [&](MainForm& form) {
      for (Step step : c.steps) {
        if (step == kQuery) SessionQuery(form);
        if (step == kSave) SessionSave(form, app);
        if (step == kEnd) SessionEnd(form, app);
      }
      // The recording host's Quit adds a journal line and returns, so the callback still gets here
      // after an end.
      closed = form.Close();
    };
    EXPECT_EQ(RunApplication(app, settings_), 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(std::count(app.journal.begin(), app.journal.end(), "quit 0"), c.quits ? 1 : 0);
    EXPECT_EQ(SettingsWritten(), c.settings_written);
  }
}

// The system's request to end: inside the loop it quits with 0; before the loop (while the
// start-up showed an error) the loop does not run. The windows go without the close, so no
// settings are written.
TEST_F(ApplicationSequenceTest, ATerminationRequestEndsWithZeroWithoutTheSettings) {
  RecordingApplication during;
  during.inside = [&](MainForm&) { TerminationRequest(during); };
  EXPECT_EQ(RunApplication(during, settings_), 0);
  EXPECT_EQ(std::count(during.journal.begin(), during.journal.end(), "quit 0"), 1);
  EXPECT_FALSE(SettingsWritten());

  RecordingApplication before;
  // Set before the run, because this is what the host answers when the shell asks
  // TerminationRequested().
  before.terminated = true;
  before.inside = [](MainForm&) { ADD_FAILURE() << "the event loop ran"; };
  EXPECT_EQ(RunApplication(before, settings_), 0);
  EXPECT_EQ(std::count(before.journal.begin(), before.journal.end(), "event loop"), 0);
  EXPECT_EQ(before.journal.back(), "destroy Form1");
  EXPECT_FALSE(SettingsWritten());
}

TEST_F(ApplicationSequenceTest, OnlyAFailedSettingsWriteStopsTheClose) {
  // A folder cannot be opened for writing even by root, which plain file permissions would not
  // ensure.
  std::filesystem::create_directory(settings_);  // a folder where the file should be
  std::vector<bool> closes;
  app_.inside = [&](MainForm& form) {
    closes.push_back(form.Close());
    closes.push_back(form.Close());  // tries again
    SessionQuery(form);
    closes.push_back(form.Close());  // the session's close writes nothing
  };
  Run();
  EXPECT_EQ(closes, (std::vector<bool>{false, false, true}));
  // One message for each of the two refused closes and none for the third, which skips the write.
  EXPECT_EQ(
      std::count(app_.journal.begin(), app_.journal.end(), "error Unable to write to zelvora.ini."),
      2);
}

}  // namespace
}  // namespace zelvora
