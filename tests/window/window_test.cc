// The viewer as a person uses it, in a real window under a window manager: every way of
// opening and closing the About box gives the main window back as it was (typing replaces
// the search box's text and searches), the search box selects with the mouse and copies to
// the clipboard, and a window closed while maximised saves its maximised frame's corner.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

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

// Where things are in the window's client area, for the layout at the line height of the
// desktop's standard font here (14 pixels).
constexpr int kAboutItemX = 114, kMenuY = 8;
constexpr int kSearchBoxY = 52, kSearchBoxLeftX = 30, kSearchBoxMiddleX = 104;
constexpr int kTranslationX = 267, kTranslationRowY = 50;
// The About box's OK button, and the close box in the frame above its client area's top-right.
constexpr int kOkX = 301, kOkY = 260;
constexpr int kTitleBarY = -11;

void Pause(int ms = 300) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = testing::MissingDesktopTools();
    if (!missing.empty()) GTEST_SKIP() << missing;
    DictionaryWriter::Write(data_.File("e_g.lib"), GeneratedEntries(200));
    DictionaryWriter::Write(data_.File("g_e.lib"), GeneratedEntries(300));
    desktop_ = std::make_unique<DesktopSession>();
    ASSERT_TRUE(desktop_->StartViewer(data_.path(), config_.path()));
    main_ = desktop_->Window("Zelvora");
    desktop_->Xdotool("windowactivate --sync " + std::to_string(main_));
    Pause(500);
  }
  void TearDown() override {
    if (desktop_ == nullptr) return;
    // Alt+F4 closes the main window through the window manager.
    desktop_->Xdotool("windowactivate --sync " + std::to_string(main_) + " key alt+F4");
    EXPECT_EQ(desktop_->WaitViewer(10), 0);
  }

  void Keys(const std::string& keys) {
    desktop_->Xdotool("key --delay 80 " + keys);
    Pause();
  }
  void Type(const std::string& text) {
    desktop_->Xdotool("type --delay 60 '" + text + "'");
    Pause();
  }
  // The search box's whole text, through Ctrl+A and Ctrl+C.
  std::string SearchBoxText() {
    Keys("ctrl+a ctrl+c");
    return desktop_->Clipboard();
  }
  // The translation list's lines, through its context menu's "Copy entry". The right click
  // gives the list the focus; a left click on a line hands it back to the search box.
  std::string ShownEntry() {
    desktop_->ClickAt(main_, kTranslationX, kTranslationRowY, 3);
    Keys("Down Down Return");
    const std::string entry = desktop_->Clipboard();
    desktop_->ClickAt(main_, kTranslationX, kTranslationRowY);
    return entry;
  }
  std::string Settings() {
    std::ifstream in(config_.File("zelvora.ini"));
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir data_;
  TempDir config_;
  std::unique_ptr<DesktopSession> desktop_;
  unsigned long main_ = 0;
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
    desktop_->ClickAt(about, 350 - 9, kTitleBarY);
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
      {"a click on About, a click on OK", [this] { desktop_->ClickAt(main_, kAboutItemX, kMenuY); },
       click_ok},
      {"a click on About, Enter", [this] { desktop_->ClickAt(main_, kAboutItemX, kMenuY); },
       close_keys("Return")},
  };
  int word = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Home: the search box holds the first headword, wholly selected.
    Keys("Home");
    ASSERT_EQ(SearchBoxText(), GeneratedHeadword(0));
    Keys("Home");
    c.open();
    const unsigned long about = desktop_->Window("About");
    ASSERT_NE(about, 0u) << "the About box opens";
    // Esc does nothing in the box.
    Keys("Escape");
    EXPECT_NE(desktop_->Window("About", 0.3), 0u) << "Esc leaves the box open";
    c.close(about);
    Pause();
    ASSERT_EQ(desktop_->Window("About", 0.3), 0u) << "the box has closed";
    // Typing replaces the box's whole text and searches.
    word += 7;
    Type(GeneratedHeadword(word));
    EXPECT_EQ(SearchBoxText(), GeneratedHeadword(word));
    EXPECT_EQ(ShownEntry(), "t" + std::to_string(word));
  }
}

TEST_F(WindowTest, TheSearchBoxSelectsWithTheMouseAndCopies) {
  const std::string word = GeneratedHeadword(123);
  Type(word);
  // A double click selects the word.
  desktop_->ClickAt(main_, kSearchBoxMiddleX - 60, kSearchBoxY, 1, 2);
  Keys("ctrl+c");
  EXPECT_EQ(desktop_->Clipboard(), word);
  // A drag from the box's left end selects the word's beginning.
  const auto corner = desktop_->ClientCorner(main_);
  const auto at = [&](int x) {
    return std::to_string(corner.x + x) + " " + std::to_string(corner.y + kSearchBoxY);
  };
  desktop_->Xdotool("mousemove " + at(kSearchBoxLeftX - 3) + " mousedown 1 mousemove " +
                    at(kSearchBoxLeftX + 10) + " mousemove " + at(kSearchBoxLeftX + 25) +
                    " mouseup 1");
  Pause();
  Keys("ctrl+c");
  const std::string dragged = desktop_->Clipboard();
  EXPECT_FALSE(dragged.empty());
  EXPECT_LT(dragged.size(), word.size());
  EXPECT_EQ(word.substr(0, dragged.size()), dragged);
  // A click mid-word puts the caret there: an X goes in inside the word, and the changed
  // text is searched (it is no headword: the list lands next to it, the text stays).
  desktop_->ClickAt(main_, kSearchBoxLeftX + 25, kSearchBoxY);
  Type("X");
  const std::string edited = SearchBoxText();
  const std::size_t x = edited.find('X');
  ASSERT_NE(x, std::string::npos) << edited;
  EXPECT_GT(x, 0u);
  EXPECT_LT(x, word.size());
  EXPECT_EQ(edited.substr(0, x) + edited.substr(x + 1), word);
  // Shift+Left selects, Ctrl+C copies it, Ctrl+V pastes over the selection and searches.
  Keys("Home End");  // the first headword, then the last, wholly selected
  Keys("Right shift+Left shift+Left ctrl+c");
  const std::string last = GeneratedHeadword(199);
  EXPECT_EQ(desktop_->Clipboard(), last.substr(last.size() - 2));
  desktop_->Run("printf %s '" + GeneratedHeadword(42) +
                "' | xclip -selection clipboard >/dev/null 2>&1");
  Keys("ctrl+a ctrl+v");
  EXPECT_EQ(SearchBoxText(), GeneratedHeadword(42));
  EXPECT_EQ(ShownEntry(), "t42");
}

TEST_F(WindowTest, ClosingWhileMaximisedSavesTheMaximisedFramesCorner) {
  desktop_->Xdotool("windowmove " + std::to_string(main_) + " 200 150");
  Pause(500);
  // The maximise box in the title bar, left of the close box.
  desktop_->ClickAt(main_, 534 - 27, kTitleBarY);
  Pause(500);
  std::string state;
  desktop_->Run("xprop -id " + std::to_string(main_) + " _NET_WM_STATE", &state);
  ASSERT_NE(state.find("MAXIMIZED"), std::string::npos) << state;
  const auto corner = desktop_->FrameCorner(main_);
  desktop_->Xdotool("windowactivate --sync " + std::to_string(main_) + " key alt+F4");
  EXPECT_EQ(desktop_->WaitViewer(10), 0);
  const std::string saved = Settings();
  EXPECT_NE(saved.find("Left=" + std::to_string(corner.x) + "\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Top=" + std::to_string(corner.y) + "\n"), std::string::npos) << saved;
  desktop_.reset();  // closed already
}

}  // namespace
}  // namespace zelvora
