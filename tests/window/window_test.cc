// The viewer as a person uses it, in a real window under a window manager: every way of
// opening and closing the About box gives the main window back as it was (typing replaces
// the search box's text and searches), the search box selects with the mouse and copies to
// the clipboard, a window closed while maximised saves its maximised frame's corner, and
// File > Exit writes a settings file in place where its folder allows no new file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop_session.h"
#include "dictionary/dictionary_writer.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::DesktopSession;
using testing::GeneratedEntries;
using testing::GeneratedHeadword;
using testing::TempDir;

// The About box's OK button in its client area: the box's layout is declared in pixels.
constexpr int kOkX = 263 + 77 / 2, kOkY = 247 + 27 / 2;

// Where things are in the main window's client area, worked out from the window as it stands:
// the layout unit from the frame's outer width (30u + 116), the menu bar's height from the top
// line under it, and the About item from the text of the menu bar.
struct MainWindowPlaces {
  int u = 0;
  int menu_height = 0;
  int about_x = 0;
  int SearchBoxY() const { return menu_height + u + 8 + (u + 8) / 2; }
  int SearchBoxLeftX() const { return 24 + 6; }
  int SearchBoxMiddleX() const { return 24 + (8 * u + 48) / 2; }
  // Within the translation list's first row.
  int TranslationX() const { return 8 * u + 92 + 4 * u + 7; }
  int TranslationRowY() const { return menu_height + u + 8 + 2 + u / 2; }
};

// A title bar button's centre relative to the client area, from the frame's extents: openbox
// draws its buttons side by side from the right end of the title bar, each two pixels narrower
// than the title bar is high; `from_right` 0 is the close box, 1 the maximise box.
DesktopSession::Point TitleBarButton(const DesktopSession::Geometry& g, int from_right) {
  const int button = g.top - 2;
  return {g.width + g.right - g.top / 2 - from_right * button, -g.top / 2};
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = testing::MissingDesktopTools();
    if (!missing.empty()) GTEST_SKIP() << missing;
    DictionaryWriter::Write(data_.File("e_g.lib"), GeneratedEntries(200));
    DictionaryWriter::Write(data_.File("g_e.lib"), GeneratedEntries(300));
    PrepareSettings();
    if (HasFatalFailure() || IsSkipped()) return;
    desktop_ = std::make_unique<DesktopSession>();
    ASSERT_TRUE(desktop_->StartViewer(data_.path(), settings_folder_, as_nobody_));
    main_ = desktop_->Window("Zelvora");
    Activate(main_);
    places_ = MeasurePlaces();
  }
  void TearDown() override {
    if (desktop_ == nullptr) return;
    // Alt+F4 closes the main window through the window manager.
    desktop_->Xdotool("windowactivate --sync " + std::to_string(main_) + " key alt+F4");
    EXPECT_EQ(desktop_->WaitViewer(20), 0);
  }
  // Where the viewer keeps its settings; a fixture may make the folder and the file first.
  virtual void PrepareSettings() { settings_folder_ = config_.path(); }

  // Gives `window` the focus and waits until it has it: keys sent before go elsewhere.
  void Activate(unsigned long window) {
    desktop_->Xdotool("windowactivate --sync " + std::to_string(window));
    ASSERT_TRUE(testing::WaitUntil([&] { return desktop_->ActiveWindow() == window; }))
        << "window " << window << " gets the focus";
  }
  MainWindowPlaces MeasurePlaces() {
    MainWindowPlaces places;
    const auto g = desktop_->WindowGeometry(main_);
    const int outer_width = g.left + g.width + g.right;
    places.u = (outer_width - 116) / 30;
    EXPECT_EQ(outer_width, 30 * places.u + 116) << "the window's width follows its line height";
    // The menu bar's background reaches down to the top line drawn across the client area:
    // at the right end, where no menu item stands, the first row of another shade.
    const std::vector<int> column = desktop_->GreyColumn(main_, g.width - 3);
    for (std::size_t y = 1; y < column.size() && places.menu_height == 0; ++y) {
      if (std::abs(column[y] - column[0]) > 20) places.menu_height = static_cast<int>(y);
    }
    // The menu bar's items are runs of dark text pixels with wide gaps between them; About
    // is the third.
    const std::vector<int> row = desktop_->GreyRow(main_, places.menu_height / 2);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      if (row[x] > 128) continue;
      if (runs.empty() || x - runs.back().second > places.u / 2) runs.push_back({x, x});
      runs.back().second = x;
    }
    EXPECT_EQ(runs.size(), 3u) << "the menu bar shows File, Direction and About";
    if (runs.size() >= 3) places.about_x = (runs[2].first + runs[2].second) / 2;
    EXPECT_GT(places.menu_height, places.u) << "the menu bar is at least a line high";
    return places;
  }

  void Keys(const std::string& keys) { desktop_->Xdotool("key --delay 40 " + keys); }
  void Type(const std::string& text) { desktop_->Xdotool("type --delay 40 '" + text + "'"); }
  // The search box's whole text, through Ctrl+A and Ctrl+C, once the clipboard holds
  // `expected` (or after a while, whatever it then holds).
  std::string SearchBoxText(const std::string& expected) {
    Keys("ctrl+a ctrl+c");
    return testing::Eventually([this] { return desktop_->Clipboard(); }, expected);
  }
  // The translation list's lines, through its context menu's "Copy entry". The right click
  // gives the list the focus; a left click on a line hands it back to the search box.
  std::string ShownEntry(const std::string& expected) {
    desktop_->ClickAt(main_, places_.TranslationX(), places_.TranslationRowY(), 3);
    Keys("Down Down Return");
    const std::string entry =
        testing::Eventually([this] { return desktop_->Clipboard(); }, expected);
    desktop_->ClickAt(main_, places_.TranslationX(), places_.TranslationRowY());
    return entry;
  }
  std::string Settings() { return testing::ReadBytes(settings_folder_ + "/zelvora.ini"); }
  // Moves the main window's frame to (x, y) and waits until the window manager has done so.
  void MoveTo(int x, int y) {
    desktop_->Xdotool("windowmove " + std::to_string(main_) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    ASSERT_TRUE(testing::WaitUntil([&] {
      const auto frame = desktop_->FrameCorner(main_);
      const auto client = desktop_->ClientCorner(main_);
      return (frame.x == x && frame.y == y) || (client.x == x && client.y == y);
    })) << "the window moves to "
        << x << ", " << y;
  }

  TempDir data_;
  TempDir config_;
  std::string settings_folder_;
  bool as_nobody_ = false;
  std::unique_ptr<DesktopSession> desktop_;
  unsigned long main_ = 0;
  MainWindowPlaces places_;
};

TEST_F(WindowTest, EveryWayThroughTheAboutBoxGivesTheWindowBackAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<void(unsigned long about)> close;
  };
  const auto keys = [this](const char* k) { return [this, k] { Keys(k); }; };
  const auto close_keys = [this](const char* k) { return [this, k](unsigned long) { Keys(k); }; };
  const auto click_ok = [this](unsigned long about) { desktop_->ClickAt(about, kOkX, kOkY); };
  const auto click_close_box = [this](unsigned long about) {
    const auto close_box = TitleBarButton(desktop_->WindowGeometry(about), 0);
    desktop_->ClickAt(about, close_box.x, close_box.y);
  };
  const auto click_about = [this] {
    desktop_->ClickAt(main_, places_.about_x, places_.menu_height / 2);
  };
  const Case cases[] = {
      {"Alt+A, Enter", keys("alt+a"), close_keys("Return")},
      {"Alt+D, Esc, Alt+A, Enter", keys("alt+d Escape alt+a"), close_keys("Return")},
      // Alt alone puts the menu bar into its keyboard mode (F10 does nothing here).
      {"Alt, Right, Right, Enter, Enter",
       [this] {
         Keys("alt");
         Keys("Right Right Return");
       },
       close_keys("Return")},
      {"Alt+A, Space on OK", keys("alt+a"), close_keys("space")},
      {"Alt+A, Alt+F4", keys("alt+a"), close_keys("alt+F4")},
      {"Alt+A, the close box", keys("alt+a"), click_close_box},
      {"Alt+A, a click on OK", keys("alt+a"), click_ok},
      {"a click on About, a click on OK", click_about, click_ok},
      {"a click on About, Enter", click_about, close_keys("Return")},
  };
  int word = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Home: the search box holds the first headword, wholly selected.
    Keys("Home");
    ASSERT_EQ(SearchBoxText(GeneratedHeadword(0)), GeneratedHeadword(0));
    Keys("Home");
    c.open();
    const unsigned long about = desktop_->Window("About", 20);
    ASSERT_NE(about, 0u) << "the About box opens";
    ASSERT_TRUE(desktop_->WaitFramed(about)) << "the desktop frames the About box";
    ASSERT_TRUE(testing::WaitUntil([&] { return desktop_->ActiveWindow() == about; }))
        << "the About box has the focus";
    // Esc does nothing in the box. That nothing happened can only be seen after a while.
    Keys("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_NE(desktop_->Window("About", 0), 0u) << "Esc leaves the box open";
    c.close(about);
    ASSERT_TRUE(testing::WaitUntil([&] { return desktop_->Window("About", 0) == 0; }))
        << "the box has closed";
    ASSERT_TRUE(testing::WaitUntil([&] { return desktop_->ActiveWindow() == main_; }))
        << "the main window has the focus back";
    // Typing replaces the box's whole text and searches.
    word += 7;
    Type(GeneratedHeadword(word));
    EXPECT_EQ(SearchBoxText(GeneratedHeadword(word)), GeneratedHeadword(word));
    EXPECT_EQ(ShownEntry("t" + std::to_string(word)), "t" + std::to_string(word));
  }
}

TEST_F(WindowTest, TheSearchBoxSelectsWithTheMouseAndCopies) {
  const std::string word = GeneratedHeadword(123);
  Type(word);
  ASSERT_EQ(SearchBoxText(word), word);
  const auto clipboard = [this] { return desktop_->Clipboard(); };
  const int box_y = places_.SearchBoxY(), box_left = places_.SearchBoxLeftX();
  // A double click selects the word.
  desktop_->Run("printf %s - | xclip -selection clipboard >/dev/null 2>&1");
  desktop_->ClickAt(main_, places_.SearchBoxMiddleX() - 60, box_y, 1, 2);
  Keys("ctrl+c");
  EXPECT_EQ(testing::Eventually(clipboard, word), word);
  // A drag from the box's left end selects the word's beginning.
  desktop_->Run("printf %s - | xclip -selection clipboard >/dev/null 2>&1");
  const auto corner = desktop_->ClientCorner(main_);
  const auto at = [&](int x) {
    return std::to_string(corner.x + x) + " " + std::to_string(corner.y + box_y);
  };
  desktop_->Xdotool("mousemove " + at(box_left - 3) + " mousedown 1 mousemove " +
                    at(box_left + 10) + " mousemove " + at(box_left + 25) + " mouseup 1");
  Keys("ctrl+c");
  ASSERT_TRUE(testing::WaitUntil([&] { return clipboard() != "-"; })) << "the drag copies";
  const std::string dragged = clipboard();
  EXPECT_FALSE(dragged.empty());
  EXPECT_LT(dragged.size(), word.size());
  EXPECT_EQ(word.substr(0, dragged.size()), dragged);
  // A click mid-word puts the caret there: an X goes in inside the word, and the changed
  // text is searched (it is no headword: the list lands next to it, the text stays).
  desktop_->ClickAt(main_, box_left + 25, box_y);
  Type("X");
  Keys("ctrl+a ctrl+c");
  ASSERT_TRUE(testing::WaitUntil([&] { return clipboard().find('X') != std::string::npos; }));
  const std::string edited = clipboard();
  const std::size_t x = edited.find('X');
  ASSERT_NE(x, std::string::npos) << edited;
  EXPECT_GT(x, 0u);
  EXPECT_LT(x, word.size());
  EXPECT_EQ(edited.substr(0, x) + edited.substr(x + 1), word);
  // Shift+Left selects, Ctrl+C copies it, Ctrl+V pastes over the selection and searches.
  Keys("Home End");  // the first headword, then the last, wholly selected
  Keys("Right shift+Left shift+Left ctrl+c");
  const std::string last = GeneratedHeadword(199);
  EXPECT_EQ(testing::Eventually(clipboard, last.substr(last.size() - 2)),
            last.substr(last.size() - 2));
  desktop_->Run("printf %s '" + GeneratedHeadword(42) +
                "' | xclip -selection clipboard >/dev/null 2>&1");
  Keys("ctrl+a ctrl+v");
  EXPECT_EQ(SearchBoxText(GeneratedHeadword(42)), GeneratedHeadword(42));
  EXPECT_EQ(ShownEntry("t42"), "t42");
}

TEST_F(WindowTest, ClosingWhileMaximisedSavesTheMaximisedFramesCorner) {
  MoveTo(200, 150);
  // The maximise box in the title bar, left of the close box.
  const auto maximise = TitleBarButton(desktop_->WindowGeometry(main_), 1);
  desktop_->ClickAt(main_, maximise.x, maximise.y);
  ASSERT_TRUE(testing::WaitUntil([&] {
    return desktop_->WindowState(main_).find("MAXIMIZED") != std::string::npos;
  })) << desktop_->WindowState(main_);
  // The frame reaches its maximised place with the state or just after it.
  DesktopSession::Point corner;
  testing::WaitUntil([&] {
    corner = desktop_->FrameCorner(main_);
    return corner.x != 200 || corner.y != 150;
  });
  desktop_->Xdotool("windowactivate --sync " + std::to_string(main_) + " key alt+F4");
  EXPECT_EQ(desktop_->WaitViewer(20), 0);
  const std::string saved = Settings();
  EXPECT_NE(saved.find("Left=" + std::to_string(corner.x) + "\n"), std::string::npos)
      << "the maximised frame stands at " << corner.x << ", " << corner.y << "\n"
      << saved;
  EXPECT_NE(saved.find("Top=" + std::to_string(corner.y) + "\n"), std::string::npos) << saved;
  desktop_.reset();  // closed already
}

// The About box and the error boxes stand in the middle of the screen from their first showing,
// also the error box that the start-up shows before the main window and its frame exist.
TEST(DialogPlacement, EveryBoxIsCentredOnTheScreenFromItsFirstShowing) {
  const std::string missing = testing::MissingDesktopTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  struct Case {
    const char* what;
    bool dictionaries;
    const char* title;
    // Brings the box up once the viewer runs; `data` is its folder.
    std::function<void(DesktopSession&, const std::string& data)> open;
  };
  const auto none = [](DesktopSession&, const std::string&) {};
  const Case cases[] = {
      {"the start-up's error box", false, "Zelvora 95", none},
      {"the About box", true, "About",
       [](DesktopSession& desktop, const std::string&) { desktop.Xdotool("key alt+a"); }},
      {"an error box over the main window", true, "Zelvora 95",
       [](DesktopSession& desktop, const std::string& data) {
         std::filesystem::remove(data + "/e_g.lib");
         desktop.Xdotool("type a");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data, config;
    if (c.dictionaries) {
      DictionaryWriter::Write(data.File("e_g.lib"), GeneratedEntries(200));
      DictionaryWriter::Write(data.File("g_e.lib"), GeneratedEntries(300));
    }
    DesktopSession desktop;
    ASSERT_TRUE(desktop.StartViewer(data.path(), config.path(), false,
                                    c.dictionaries ? "Zelvora" : c.title));
    if (c.dictionaries) {
      const unsigned long main = desktop.Window("Zelvora");
      desktop.Xdotool("windowactivate --sync " + std::to_string(main));
      ASSERT_TRUE(testing::WaitUntil([&] { return desktop.ActiveWindow() == main; }));
    }
    c.open(desktop, data.path());
    const unsigned long box = desktop.Window(c.title, 20);
    ASSERT_NE(box, 0u) << "the box opens";
    ASSERT_TRUE(desktop.WaitFramed(box));
    const auto g = desktop.WindowGeometry(box);
    const auto frame = desktop.FrameCorner(box);
    const int outer_width = g.left + g.width + g.right, outer_height = g.top + g.height + g.bottom;
    // The screen is 1280 x 1024; an odd leftover pixel may go either side.
    EXPECT_NEAR(frame.x, (1280 - outer_width) / 2, 1);
    EXPECT_NEAR(frame.y, (1024 - outer_height) / 2, 1);
  }
}

// A settings file that the user may write, in a folder where no new file may be made: the
// close writes the file in place (the hard link beside it sees the new text) and leaves no
// other file in the folder. The permission rules need an unprivileged user: run as root, the
// viewer runs as "nobody".
class ClosedSettingsFolderTest : public WindowTest {
 protected:
  void PrepareSettings() override {
    if (::geteuid() == 0) {
      if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs setpriv to run the viewer as nobody";
      as_nobody_ = true;
    }
    for (const std::string& folder : {data_.path(), config_.path()}) ::chmod(folder.c_str(), 0755);
    settings_folder_ = config_.File("closed");
    std::filesystem::create_directory(settings_folder_);
    const std::string file = settings_folder_ + "/zelvora.ini";
    testing::WriteBytes(file, "[Zelvora]\nLeft=40\nTop=50\n; kept\n");
    std::filesystem::create_hard_link(file, config_.File("link.ini"));
    ::chmod(file.c_str(), 0666);
    ::chmod(settings_folder_.c_str(), 0555);
  }
  void TearDown() override {
    WindowTest::TearDown();
    ::chmod(settings_folder_.c_str(), 0755);  // so that the folder can be removed
  }
};

TEST_F(ClosedSettingsFolderTest, FileExitWritesThePositionInPlace) {
  MoveTo(200, 150);
  const auto corner = desktop_->FrameCorner(main_);
  Keys("alt+f x");  // File > Exit
  EXPECT_EQ(desktop_->WaitViewer(20), 0) << "the close is not refused";
  const std::string expected = "[Zelvora]\nLeft=" + std::to_string(corner.x) +
                               "\nTop=" + std::to_string(corner.y) +
                               "\n; kept\nDirection=English-German\n";
  EXPECT_EQ(Settings(), expected);
  EXPECT_EQ(testing::ReadBytes(config_.File("link.ini")), expected) << "written in place";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settings_folder_), {}), 1)
      << "no other file in the folder";
  desktop_.reset();  // closed already
}

}  // namespace
}  // namespace zelvora
