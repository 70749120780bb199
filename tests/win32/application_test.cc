// The Win32 program's start-up and shutdown: File > Exit writes the settings and ends with
// exit code 0, the session's end ends with 0 without them, the application window that
// carries the task-bar button, and the last-resort box.
#include "bindings/win32/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "bindings/win32/about_box.h"
#include "bindings/win32/application_window.h"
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

  // Once the main window is shown: not inside a box that the start-up shows.
  static void CALLBACK InLoop(HWND, UINT, UINT_PTR id, DWORD) {
    if (Form1 == nullptr || !IsWindowVisible(Form1->hwnd())) return;
    KillTimer(nullptr, id);
    current->in_loop_();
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

DWORD ExStyle(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
}

// The task bar shows a button for a visible top-level window that has no owner and is no tool
// window, or that asks for one (WS_EX_APPWINDOW).
bool HasTaskBarButton(HWND window) {
  if (!IsWindowVisible(window)) return false;
  if (ExStyle(window) & WS_EX_APPWINDOW) return true;
  return GetWindow(window, GW_OWNER) == nullptr && !(ExStyle(window) & WS_EX_TOOLWINDOW);
}

HWND ApplicationWindowOf(HWND main) {
  return GetWindow(main, GW_OWNER);
}

TEST_F(ApplicationTest, TheTaskBarButtonIsTheApplicationWindowsUnderTheTitle) {
  HWND application = nullptr;
  const int code = Run([&] {
    HWND main = Form1->hwnd();
    application = ApplicationWindowOf(main);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(testing::WindowText(main), "Zelvora");
    EXPECT_EQ(testing::WindowText(application), "Zelvora 95");
    wchar_t window_class[32] = {};
    GetClassNameW(application, window_class, 32);
    EXPECT_STREQ(window_class, kApplicationWindowClass);
    // One button, the application window's; the main window has none of its own.
    EXPECT_TRUE(HasTaskBarButton(application));
    EXPECT_FALSE(HasTaskBarButton(main));
    // It shows nothing itself.
    RECT frame;
    GetWindowRect(application, &frame);
    EXPECT_EQ(frame.right - frame.left, 0);
    EXPECT_EQ(frame.bottom - frame.top, 0);
    // The About box, owned by the main window, adds no button either.
    EXPECT_FALSE(HasTaskBarButton(AboutBox->AboutBox));
    PostMessageW(main, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(IsWindow(application));  // the button goes with the program
}

// The main window's minimise box takes the button's window to the task bar with the main
// window; the button brings both back, and the activation reaches the main window. A main
// window restored by itself (the desktop's task bar under Wine) brings the button's back.
TEST_F(ApplicationTest, MinimiseAndRestoreGoThroughTheTaskBarButton) {
  const int code = Run([&] {
    HWND main = Form1->hwnd();
    HWND application = ApplicationWindowOf(main);
    const struct {
      const char* what;
      HWND restored;  // where the restore goes
    } cases[] = {
        {"the button", application},
        {"the main window", main},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      EXPECT_TRUE(IsIconic(application));
      EXPECT_TRUE(IsIconic(main) || !IsWindowVisible(main));
      EXPECT_TRUE(IsWindowVisible(application));  // the button stays
      SendMessageW(c.restored, WM_SYSCOMMAND, SC_RESTORE, 0);
      EXPECT_FALSE(IsIconic(application));
      EXPECT_TRUE(IsWindowVisible(main));
      EXPECT_FALSE(IsIconic(main));
      SetActiveWindow(main);
    }
    // A click on the button activates the main window, with the focus where it was.
    SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), Form1->Edit1->hwnd());
    // So does Alt+Tab onto the button's window.
    SetActiveWindow(application);
    EXPECT_EQ(GetActiveWindow(), main);
    PostMessageW(main, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(code, 0);
}

// While the About box is shown, the button's activation goes to the About box, the window the
// user works in, not to the disabled main window; after a minimise and a restore from the
// button both are shown again.
TEST_F(ApplicationTest, WhileTheAboutBoxIsShownTheButtonActsOnIt) {
  HWND active = nullptr;
  HWND about = nullptr;
  bool shown_when_restored = false, main_shown = false;
  const int code = Run([&] {
    HWND application = ApplicationWindowOf(Form1->hwnd());
    RunClosingBoxes(
        [] { SendMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().About), 0); },
        [&](HWND box) {
          about = box;
          SetActiveWindow(application);
          active = GetActiveWindow();
          SendMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0);
          SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
          shown_when_restored = IsWindowVisible(box) != FALSE;
          main_shown = IsWindowVisible(Form1->hwnd()) != FALSE;
        });
    PostMessageW(Form1->hwnd(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(code, 0);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(active, about);
  EXPECT_TRUE(shown_when_restored);
  EXPECT_TRUE(main_shown);
}

// The task bar's Close reaches the application window and runs the main window's close.
TEST_F(ApplicationTest, TheTaskBarsCloseRunsTheWindowsClose) {
  const int code = Run([] {
    SendMessageW(Form1->hwnd(), WM_COMMAND, Form1->CommandOf(Form1->form().GermanEnglish), 0);
    PostMessageW(ApplicationWindowOf(Form1->hwnd()), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_NE(Settings().find("Direction=German-English"), std::string::npos) << Settings();
}

// With no window on the screen yet, the start-up's error box has a task-bar button of its own.
TEST_F(ApplicationTest, TheStartUpErrorBoxHasItsOwnTaskBarButton) {
  DeleteFileW(L"g_e.lib");
  bool button = false;
  bool application_shown = true;
  int code = -1;
  const std::vector<SeenBox> seen = RunClosingBoxes(
      [&] { code = Run([] { PostMessageW(Form1->hwnd(), WM_CLOSE, 0, 0); }); },
      [&](HWND box) {
        button = HasTaskBarButton(box);
        application_shown = IsWindowVisible(ApplicationWindowOf(Form1->hwnd())) != FALSE;
      });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Zelvora 95");
  EXPECT_EQ(seen[0].text, "File not found.");
  EXPECT_EQ(seen[0].owner, nullptr);
  EXPECT_FALSE(seen[0].main_window_visible);
  EXPECT_TRUE(button);
  EXPECT_FALSE(application_shown);  // the box is the program's only button then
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
