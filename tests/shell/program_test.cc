// The real program as a process under a virtual X display: File > Exit chosen with the
// keyboard ends it with exit code 0 after writing the settings.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "dictionary/dictionary_writer.h"
#include "support/child_process.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "support/x_display.h"

namespace zelvora {
namespace {

namespace fs = std::filesystem;
using zelvora::testing::GeneratedEntries;
using zelvora::testing::HasTool;
using zelvora::testing::Spawn;
using zelvora::testing::StopProcess;
using zelvora::testing::TempDir;
using zelvora::testing::WaitExit;
using zelvora::testing::XvfbDisplay;

// Both dictionaries of 50 and 60 generated entries, in `data`.
void WriteDictionaries(const TempDir& data) {
  DictionaryWriter::Write(data.File("e_g.lib"), GeneratedEntries(50));
  DictionaryWriter::Write(data.File("g_e.lib"), GeneratedEntries(60));
}

TEST(ProgramTest, FileExitEndsTheProcessWithZeroAfterWritingTheSettings) {
  if (!HasTool("Xvfb") || !HasTool("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  TempDir data;
  // The viewer is started with this folder as its current one, where it finds both files by bare
  // name.
  DictionaryWriter::Write(data.File("e_g.lib"), GeneratedEntries(50));
  DictionaryWriter::Write(data.File("g_e.lib"), GeneratedEntries(60));
  TempDir config;

  const XvfbDisplay display("800x600x24");
  const std::string env = "DISPLAY=" + display.name();
  // An inherited QT_QPA_PLATFORM could keep the viewer off the virtual display, so it is removed.
  // Spawn, env and the inner shell each replace themselves by exec, so the pid is the viewer's
  // own: WaitExit gets its exit code and the kill below reaches it.
  const pid_t viewer = Spawn("env -u QT_QPA_PLATFORM " + env + " XDG_CONFIG_HOME='" +
                             config.path() + "' sh -c \"cd '" + data.path() + "' && exec '" +
                             ZELVORA_VIEWER + "'\" >/dev/null 2>&1");
  // With --sync xdotool waits until the window appears, and timeout ends that wait after 20 s. The
  // anchors keep longer titles from matching.
  const std::string find_window =
      env + " timeout 20 xdotool search --sync --onlyvisible --name '^Zelvora$' >/dev/null";
  // The result is only kept here: an assertion would return at once and leave the viewer running.
  const bool window_seen = std::system(find_window.c_str()) == 0;
  if (window_seen) {
    // Without a window manager the window gets the keyboard focus by hand.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Alt+F opens the menu and x chooses from it; the pauses give the focus and the menu time to
    // take effect before the next key.
    std::system((env + " xdotool search --onlyvisible --name '^Zelvora$' windowfocus --sync " +
                 "sleep 0.3 key alt+f sleep 0.5 key x")
                    .c_str());
  }
  const int code = WaitExit(viewer, 20);
  // A negative code means the viewer still ran after 20 s. The code stays -1 after the kill, so
  // the check below fails.
  if (code < 0) ::kill(viewer, SIGKILL);

  ASSERT_TRUE(window_seen);
  EXPECT_EQ(code, 0);
  // A file that was not written reads as empty text, and both searches then fail.
  std::ifstream in(config.File("zelvora.ini"));
  const std::string saved{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(saved.find("[Zelvora]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Direction=English-German"), std::string::npos) << saved;
}

// Where no display can be opened, the program says so in one line and ends with code 1,
// instead of Qt's abort with its plugin advice.
TEST(ProgramTest, WithoutADisplayItSaysSoInOneLineAndEndsWithOne) {
  struct Case {
    const char* what;
    const char* environment;
  };
  // WAYLAND_DISPLAY is removed in both cases, so a Wayland session on the developer's machine
  // cannot supply a display. The first case names the xcb platform itself, the second leaves the
  // choice to the program.
  const Case cases[] = {
      {"no DISPLAY at all", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"},
      {"a DISPLAY with no server", "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9876"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir out;
    const pid_t viewer = Spawn(std::string(c.environment) + " '" + ZELVORA_VIEWER + "' >'" +
                               out.File("stdout") + "' 2>'" + out.File("stderr") + "'");
    const int code = WaitExit(viewer, 20);
    if (code < 0) ::kill(viewer, SIGKILL);
    EXPECT_EQ(code, 1);
    std::ifstream err(out.File("stderr"));
    const std::string text{std::istreambuf_iterator<char>(err), {}};
    // The whole of stderr is compared, so one more line from Qt would fail the test.
    EXPECT_EQ(text, "zelvora: no display could be opened\n");
  }
}

TEST(ProgramTest, TerminationSignalEndsWithZeroWithoutSettings) {
  TempDir data;
  DictionaryWriter::Write(data.File("e_g.lib"), GeneratedEntries(50));
  DictionaryWriter::Write(data.File("g_e.lib"), GeneratedEntries(60));
  TempDir config;
  // The offscreen platform needs no X server, so this test runs without Xvfb.
  const pid_t viewer =
      Spawn("env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + config.path() + "' sh -c \"cd '" +
            data.path() + "' && exec '" + ZELVORA_VIEWER + "'\" >/dev/null 2>&1");
  // The program is running once it has mapped Qt's platform plugin.
  bool running = false;
  // Polls for up to 200 x 50 ms, about 10 s. The pid belongs to env and the shell first, whose
  // maps lack the plugin; a process that has ended has no maps to show, so running stays false.
  for (int i = 0; i < 200 && !running; ++i) {
    std::ifstream maps("/proc/" + std::to_string(viewer) + "/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), {}};
    running = text.find("libqoffscreen") != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The plugin is mapped before the event loop runs, so the signal waits a little longer.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(viewer, SIGTERM);
  const int code = WaitExit(viewer, 20);
  if (code < 0) ::kill(viewer, SIGKILL);
  ASSERT_TRUE(running);
  // A process killed by SIGTERM's default action would give 128 + 15 = 143, so 0 shows that the
  // program ended itself.
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(fs::exists(config.File("zelvora.ini")));
}

// The command line's own answers need no display: the help and the version on standard
// output with 0, an unknown option on standard error with the usage and 2.
TEST(ProgramTest, HelpVersionAndUnknownOptionsAnswerWithoutAWindow) {
  struct Case {
    const char* arguments;
    int code;
    const char* out_starts;
    const char* err_starts;
  };
  const Case cases[] = {
      {"--help", 0, "usage: zelvora", ""},
      {"--version", 0, "zelvora (Zelvora) ", ""},
      {"--bogus Haus", 2, "", "zelvora: unknown option --bogus\nusage: zelvora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    TempDir out;
    const pid_t viewer =
        Spawn("env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(ZELVORA_VIEWER) + "' " +
              c.arguments + " >'" + out.File("stdout") + "' 2>'" + out.File("stderr") + "'");
    const int code = WaitExit(viewer, 20);
    if (code < 0) ::kill(viewer, SIGKILL);
    EXPECT_EQ(code, c.code);
    std::ifstream out_file(out.File("stdout")), err_file(out.File("stderr"));
    const std::string out_text{std::istreambuf_iterator<char>(out_file), {}};
    const std::string err_text{std::istreambuf_iterator<char>(err_file), {}};
    EXPECT_EQ(out_text.rfind(c.out_starts, 0), 0u) << out_text;
    EXPECT_EQ(err_text.rfind(c.err_starts, 0), 0u) << err_text;
  }
}

// The X primary selection looked up by --selection; a second start with a word while the
// viewer runs hands the word over and ends with 0 at once, one window stays and shows the word,
// and the second start writes no settings; a viewer killed as by a crash leaves its socket,
// which does not block the next start, whose own close writes the settings.
TEST(ProgramTest, ASecondStartWithAWordHandsItToTheRunningViewer) {
  if (!HasTool("Xvfb") || !HasTool("xdotool") || !HasTool("xclip")) {
    GTEST_SKIP() << "needs Xvfb, xdotool and xclip";
  }
  TempDir data;
  WriteDictionaries(data);
  TempDir config;
  TempDir runtime;
  const XvfbDisplay display("800x600x24");
  const std::string on_display = "DISPLAY=" + display.name() + " ";
  const std::string env = "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY " + on_display +
                          "XDG_RUNTIME_DIR='" + runtime.path() + "' XDG_CONFIG_HOME='" +
                          config.path() + "' ";
  const std::string start =
      env + "sh -c \"cd '" + data.path() + "' && exec '" + ZELVORA_VIEWER + "'";
  const std::string windows =
      on_display + "timeout 20 xdotool search --sync --onlyvisible --name '^Zelvora$'";
  const auto run = [](const std::string& command) { return std::system(command.c_str()); };
  const auto output = [&](const std::string& command) {
    run(command + " > '" + runtime.File("out") + "' 2>/dev/null");
    std::ifstream in(runtime.File("out"));
    return std::string{std::istreambuf_iterator<char>(in), {}};
  };
  // The search box's text, through Ctrl+A and Ctrl+C in the focused window.
  const auto search_box = [&] {
    run(on_display + "xdotool search --onlyvisible --name '^Zelvora$' windowfocus --sync " +
        "sleep 0.3 key ctrl+a ctrl+c sleep 0.3");
    return output(on_display + "xclip -o -selection clipboard");
  };

  ASSERT_EQ(run("printf '  wabaaa\\n' | " + on_display + "xclip -selection primary"), 0);
  pid_t viewer = Spawn(start + " --selection\" >/dev/null 2>&1");
  ASSERT_EQ(run(windows + " >/dev/null"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(search_box(), "wabaaa");

  const pid_t second = Spawn(start + " wabacd\" >/dev/null 2>&1");
  EXPECT_EQ(WaitExit(second, 20), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(output(windows + " | wc -l"), "1\n");
  EXPECT_EQ(search_box(), "wabacd");
  EXPECT_FALSE(fs::exists(config.File("zelvora.ini"))) << "the second start wrote the settings";

  ::kill(viewer, SIGKILL);
  EXPECT_EQ(WaitExit(viewer, 20), 128 + SIGKILL);
  ASSERT_TRUE(fs::exists(runtime.File("zelvora-viewer" + display.name() + ".socket")));
  viewer = Spawn(start + " wabaab\" >/dev/null 2>&1");
  ASSERT_EQ(run(windows + " >/dev/null"), 0) << "the leftovers blocked the start";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(search_box(), "wabaab");
  run(on_display + "xdotool search --onlyvisible --name '^Zelvora$' windowfocus --sync " +
      "sleep 0.3 key alt+f sleep 0.5 key x");
  const int code = WaitExit(viewer, 20);
  if (code < 0) StopProcess(viewer);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(config.File("zelvora.ini"))) << "the viewer's own close writes";
}

// Two starts with a word at the same moment, with no viewer running: one becomes the viewer,
// the other hands its word to it and ends with 0, and one window is shown.
TEST(ProgramTest, TwoStartsWithAWordAtTheSameMomentOpenOneWindow) {
  if (!HasTool("Xvfb") || !HasTool("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  TempDir data;
  WriteDictionaries(data);
  TempDir runtime;
  const XvfbDisplay display("800x600x24");
  const std::string start = "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
                            " XDG_RUNTIME_DIR='" + runtime.path() + "' XDG_CONFIG_HOME='" +
                            runtime.path() + "' sh -c \"cd '" + data.path() + "' && exec '" +
                            ZELVORA_VIEWER + "'";
  pid_t first = Spawn(start + " wabaaa\" >/dev/null 2>&1");
  pid_t second = Spawn(start + " wabacd\" >/dev/null 2>&1");
  const std::string windows = "DISPLAY=" + display.name() +
                              " timeout 20 xdotool search --sync --onlyvisible --name '^Zelvora$'";
  ASSERT_EQ(std::system((windows + " >/dev/null").c_str()), 0);
  // The one that handed over ends within moments; the viewer runs on.
  const int first_code = WaitExit(first, 3);
  const int second_code = WaitExit(second, first_code == 0 ? 1 : 3);
  EXPECT_TRUE((first_code == 0) != (second_code == 0))
      << "exit codes " << first_code << " and " << second_code << " (-1: still running)";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::system((windows + " | wc -l > '" + runtime.File("count") + "'").c_str());
  std::ifstream count_file(runtime.File("count"));
  int window_count = 0;
  count_file >> window_count;
  EXPECT_EQ(window_count, 1);
  if (first_code != 0) StopProcess(first);
  if (second_code != 0) StopProcess(second);
}

}  // namespace
}  // namespace zelvora
