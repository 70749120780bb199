/*
 * Runs the whole program inside the test process and checks how different ways of ending it affect
 * the exit code and the settings file. Run() queues a test's steps and blocks in RunApplication
 * until the program ends, so the steps are the place to use Form1 and AboutBox. The fixture
 * supplies two generated dictionaries and a settings path in a temporary folder. The last tests
 * leave the program aside and check the message shown for an exception that nothing else caught.
 */
#include "bindings/qt/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "bindings/qt/about_box.h"
#include "bindings/qt/last_resort.h"
#include "bindings/qt/main_window.h"
#include "dictionary/dictionary_writer.h"
#include "modal_watch.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::GeneratedEntries;
using zelvora::testing::RunClosingModals;
using zelvora::testing::SeenBox;
using zelvora::testing::TempDir;

// The whole program in-process, in a data folder of its own.
class ApplicationTest : public ::testing::Test {
 protected:
  // RunApplication receives no dictionary folder, so the files are put in a temporary folder that
  // becomes the working directory. The sizes 40 and 1234 differ so that swapped directions would
  // show in the counts.
  ApplicationTest() {
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(40));
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(1234));
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  // The destructor's body runs before the members are destroyed, so the process has left the
  // folder by the time dir_ goes.
  ~ApplicationTest() override { std::filesystem::current_path(old_cwd_); }

  // Runs the program; `inside` runs once the event loop is going.
  int Run(const std::function<void()>& inside) {
    QTimer::singleShot(0, qApp, inside);
    return RunApplication(*qApp, settings_);
  }

  TempDir dir_;
  std::filesystem::path old_cwd_;
  // The path is built from dir_, which must therefore stay declared above it.
  std::string settings_ = dir_.File("zelvora.ini");
};

TEST_F(ApplicationTest, FileExitRunsTheCloseOnceAndEndsWithZero) {
  bool form1_during_run = false;
  const int code = Run([&] {
    // The windows are examined during the run, because both pointers are null again once
    // RunApplication has returned.
    form1_during_run =
        Form1 != nullptr && Form1->isVisible() && AboutBox != nullptr && !AboutBox->isVisible();
    Form1->Exit->trigger();
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(form1_during_run) << "Form1 shown, the About box created hidden";
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(AboutBox, nullptr);
  std::ifstream in(settings_);
  const std::string saved{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(saved.find("Direction=English-German"), std::string::npos) << saved;
}

TEST_F(ApplicationTest, AboutItemShowsTheCountsReadAtStartUp) {
  std::vector<QString> counts;
  const int code = Run([&] {
    // This timer must be queued before About is triggered: the trigger blocks until the box is
    // closed, and only the box's own event loop can then run these steps.
    QTimer::singleShot(0, qApp, [&] {
      counts = {AboutBox->N_EG->text(), AboutBox->N_GE->text()};
      AboutBox->OKButton->click();
      Form1->Exit->trigger();
    });
    Form1->About->trigger();  // modal: returns when the box is closed
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(counts, (std::vector<QString>{"40 words", "1234 words"}));
}

TEST_F(ApplicationTest, TerminationEndsWithZeroWithoutWritingTheSettings) {
  // By default SIGTERM would kill the test process, so the program must have its handler installed
  // by the time the event loop runs. The missing settings file shows that the normal close was
  // skipped.
  const int code = Run([] { std::raise(SIGTERM); });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(std::filesystem::exists(settings_));
}

TEST_F(ApplicationTest, SessionEndAnswersYesThenEndsWithoutTheClose) {
  const int code = Run([] {
    // The query must leave the window open, since another program may still stop the session from
    // ending; the second call is what ends the run.
    SessionQuery(Form1->form());
    EXPECT_TRUE(Form1->isVisible()) << "the query only answers";
    SessionEnd(Form1->form(), *Application);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(std::filesystem::exists(settings_));
}

TEST_F(ApplicationTest, AnUnwritableSettingsFileKeepsTheProgramRunning) {
  // A folder of that name makes the write fail whatever rights the user has. Once it is removed,
  // the second Exit can save the settings and end the program.
  std::filesystem::create_directory(settings_);  // a folder where the file should be
  std::vector<SeenBox> seen;
  bool visible_after = false;
  const int code = Run([&] {
    seen = RunClosingModals([] { Form1->Exit->trigger(); });
    visible_after = Form1->isVisible();
    std::filesystem::remove(settings_);
    Form1->Exit->trigger();  // the next close tries again
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Zelvora 95");
  EXPECT_EQ(seen[0].text, "Unable to write to zelvora.ini.");
  EXPECT_TRUE(visible_after);
  EXPECT_TRUE(std::filesystem::exists(settings_));
}

// A type of its own lets the test check that the message names the exception's class, without its
// namespace.
class EWindowNotMade : public std::runtime_error {
 public:
  EWindowNotMade() : std::runtime_error("Window could not be made") {}
};

TEST(LastResortTest, AnErrorOutsideEveryEventEndsWithCodeOne) {
  int code = 0;
  const std::vector<SeenBox> seen =
      RunClosingModals([&] { code = RunWithLastResort([]() -> int { throw EWindowNotMade(); }); });
  EXPECT_EQ(code, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Application Error");
  const QStringList lines = seen[0].text.split('\n');
  ASSERT_EQ(lines.size(), 2);
  // Only the start and the final full stop are compared, as the module name and what follows it
  // vary.
  EXPECT_TRUE(lines[0].startsWith("Exception EWindowNotMade in module ")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(".")) << lines[0].toStdString();
  EXPECT_EQ(lines[1], "Window could not be made.");
}

// The first text already ends in a full stop and must not get a second one. The class is printed
// as runtime_error, without std::.
TEST(LastResortTest, TextAddsAFullStopOnlyWhenMissing) {
  const std::string with = LastResortText(std::runtime_error("Ends here."), "zelvora");
  const std::string without = LastResortText(std::runtime_error("No stop"), "zelvora");
  EXPECT_TRUE(with.ends_with("\nEnds here.")) << with;
  EXPECT_TRUE(without.ends_with("\nNo stop.")) << without;
  EXPECT_TRUE(with.starts_with("Exception runtime_error in module zelvora at ")) << with;
}

}  // namespace
}  // namespace zelvora
