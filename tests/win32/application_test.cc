// The Win32 program's start-up and shutdown: File > Exit writes the settings and ends with
// exit code 0, the session's end ends with 0 without them, and the last-resort box.
#include "bindings/win32/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "bindings/win32/about_box.h"
#include "bindings/win32/main_window.h"
#include "dictionary/dictionary_writer.h"
#include "modal_boxes.h"
#include "shell/last_resort.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::RunClosingBoxes;
using testing::SeenBox;

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    DictionaryWriter::Write(dir_.File("e_g.lib"), testing::GeneratedEntries(20));
    DictionaryWriter::Write(dir_.File("g_e.lib"), testing::GeneratedEntries(30));
  }

  // Runs the program; `in_loop` runs once from inside its event loop.
  int Run(std::function<void()> in_loop) {
    in_loop_ = std::move(in_loop);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, InLoop);
    current = this;
    const int code = RunWin32Application(settings_);
    KillTimer(nullptr, timer);
    return code;
  }
  std::string Settings() {
    std::ifstream in(settings_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static void CALLBACK InLoop(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (Form1 != nullptr) current->in_loop_();
  }

  testing::TempDir dir_;
  testing::CurrentFolder folder_{dir_.path()};
  std::string settings_ = dir_.File("zelvora.ini");
  std::function<void()> in_loop_;
  static ApplicationTest* current;
};

ApplicationTest* ApplicationTest::current = nullptr;

TEST_F(ApplicationTest, FileExitWritesTheSettingsAndEndsWithZero) {
  const int code = Run([] {
    SendMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().GermanEnglish), 0);
    PostMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().Exit), 0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Form1, nullptr);
  const std::string settings = Settings();
  EXPECT_EQ(settings.substr(0, settings.find("Direction")),
            settings.find('\r') == std::string::npos ? "[Zelvora]\nLeft=32\nTop=32\n"
                                                     : "[Zelvora]\r\nLeft=32\r\nTop=32\r\n");
  EXPECT_NE(settings.find("Direction=German-English"), std::string::npos) << settings;
}

TEST_F(ApplicationTest, TheSessionEndEndsWithZeroAndWritesNoSettings) {
  const int code = Run([] {
    EXPECT_EQ(SendMessageW(Form1->hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageW(Form1->hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(GetFileAttributesW(L"zelvora.ini"), INVALID_FILE_ATTRIBUTES);
}

// The session's end arrives from another program, as a sent message that the event loop
// dispatches inside GetMessageW; the program ends at once wherever its loop waits.
TEST_F(ApplicationTest, TheSessionEndFromAnotherThreadEndsTheProgramAtOnce) {
  const struct {
    const char* name;
    std::function<void()> before;
  } cases[] = {
      {"the About box open",
       [] { PostMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().About), 0); }},
      {"the focus in the headword list", [] { SetFocus(Form1->ListBox1->hwnd()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND main_window = nullptr;
    std::thread session;
    std::chrono::steady_clock::time_point sent;
    const int code = Run([&] {
      main_window = Form1->hwnd();
      c.before();
      session = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the loop waits
        sent = std::chrono::steady_clock::now();
        SendMessageW(main_window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(main_window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
      });
    });
    const auto ended = std::chrono::steady_clock::now();
    session.join();
    EXPECT_EQ(code, 0);
    EXPECT_LT(ended - sent, std::chrono::seconds(1));
    EXPECT_EQ(GetFileAttributesW(L"zelvora.ini"), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(ApplicationTest, TheAboutItemShowsTheAboutBoxWithTheCounts) {
  std::vector<SeenBox> seen;
  std::string counts;
  const int code = Run([&] {
    seen = RunClosingBoxes(
        [] { SendMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().About), 0); },
        [&](HWND) {
          counts = testing::WindowText(AboutBox->Labels[3]) + "/" +
                   testing::WindowText(AboutBox->Labels[5]);
        });
    PostMessageW(Form1->hwnd(), WM_CLOSE, 0, 0);  // the close box
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window_class, "TAboutBox");
  EXPECT_EQ(counts, "20 words/30 words");
  EXPECT_NE(Settings().find("Direction=English-German"), std::string::npos);
}

class EWindowNotMade : public std::runtime_error {
 public:
  EWindowNotMade() : std::runtime_error("Window could not be made") {}
};

TEST(LastResortTest, AnErrorOutsideEveryEventShowsTheApplicationErrorBoxAndEndsWithOne) {
  int code = 0;
  const std::vector<SeenBox> seen = RunClosingBoxes([&] {
    code = RunWithLastResort([]() -> int { throw EWindowNotMade(); }, ShowLastResortBox);
  });
  EXPECT_EQ(code, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Application Error");
  EXPECT_TRUE(seen[0].stop_icon);
  const std::string& text = seen[0].text;
  EXPECT_TRUE(text.starts_with("Exception EWindowNotMade in module ")) << text;
  EXPECT_NE(text.find(".exe at "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(".\nWindow could not be made.")) << text;
}

}  // namespace
}  // namespace zelvora
