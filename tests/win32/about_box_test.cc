// The Win32 About box: a modal box owned by the main window, its counts written on every
// showing, OK as the default button, and the download page handed to the shell.
#include "bindings/win32/about_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "modal_boxes.h"
#include "picture.h"
#include "platform/win32/wide_text.h"
#include "support/foreign_folder.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::Picture;
using testing::RunClosingBoxes;
using testing::SeenBox;
using testing::WindowText;

class AboutBoxTest : public ::testing::Test {
 protected:
  AboutBoxTest() {
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                             100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    box_ =
        std::make_unique<TAboutBox>(owner_, [this](int direction) { return counts_[direction]; });
    box_->set_document_opener([this](HWND owner, const platform::NativePath& path) {
      opened_.push_back({owner, path});
    });
  }
  ~AboutBoxTest() override {
    box_.reset();
    DestroyWindow(owner_);
  }

  // Shows the box; `while_shown` runs inside the modal showing, then OK is pressed.
  std::vector<SeenBox> ShowAndClose(const std::function<void(HWND)>& while_shown = {}) {
    return RunClosingBoxes(
        [this] {
          box_->ShowModal();
          result_ = box_->result();
        },
        while_shown);
  }

  HWND owner_ = nullptr;
  std::int32_t counts_[2] = {100, 300};
  std::unique_ptr<TAboutBox> box_;
  std::vector<std::pair<HWND, platform::NativePath>> opened_;
  int result_ = 0;
};

TEST_F(AboutBoxTest, ShowsTheCountsOfEveryShowingModallyOwnedByTheMainWindow) {
  std::string eg, ge;
  bool owner_enabled = true;
  const auto read = [&](HWND) {
    eg = WindowText(box_->Labels[3]);
    ge = WindowText(box_->Labels[5]);
    owner_enabled = IsWindowEnabled(owner_) != FALSE;
  };
  const std::vector<SeenBox> seen = ShowAndClose(read);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window_class, "TAboutBox");
  EXPECT_EQ(seen[0].caption, "About");
  EXPECT_EQ(seen[0].owner, owner_);
  EXPECT_EQ(eg, "100 words");
  EXPECT_EQ(ge, "300 words");
  EXPECT_FALSE(owner_enabled);
  EXPECT_EQ(result_, IDOK);
  EXPECT_FALSE(IsWindowVisible(box_->AboutBox));  // hidden, not destroyed
  EXPECT_TRUE(IsWindowEnabled(owner_));

  // The next showing writes the counts afresh; a count never read shows as 0.
  counts_[0] = 0;
  counts_[1] = -5;
  ShowAndClose(read);
  EXPECT_EQ(eg, "0 words");
  EXPECT_EQ(ge, "-5 words");
}

TEST_F(AboutBoxTest, TheComponentsStandAtTheirPlacesWithTheirTexts) {
  RECT client;
  GetClientRect(box_->AboutBox, &client);
  EXPECT_EQ(client.right, 350);
  EXPECT_EQ(client.bottom, 280);
  const struct {
    const char* name;
    HWND window;
    const char* text;
    RECT expected;  // in the dialog's client area; the panel's components offset by (8, 8)
  } cases[] = {
      {"Panel1", box_->Panel1, "", {8, 8, 340, 241}},
      {"OKButton", box_->OKButton, "OK", {263, 247, 340, 274}},
      {"ProgramIcon", box_->ProgramIcon, "", {32, 32, 65, 65}},
      {"Label1", box_->Labels[0], "Zelvora 95", {96, 16, 281, 32}},
      {"Label2", box_->Labels[1], "Version 2.3, 15.11.1996", {96, 32, 249, 48}},
      {"Label3", box_->Labels[2], "English-German:", {96, 48, 209, 64}},
      {"N_EG", box_->Labels[3], "", {224, 48, 321, 64}},
      {"Label5", box_->Labels[4], "German-English:", {96, 64, 209, 80}},
      {"N_GE", box_->Labels[5], "", {224, 64, 321, 80}},
      {"Button1", box_->Button1, "Download latest version...", {8, 247, 209, 274}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RECT r;
    GetWindowRect(c.window, &r);
    MapWindowPoints(nullptr, box_->AboutBox, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
    if (*c.text != '\0') EXPECT_EQ(WindowText(c.window), c.text);
  }
  // OK is the default button: Enter presses it.
  EXPECT_EQ(SendMessageW(box_->AboutBox, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  // It draws its glyph itself, so it is an owner-drawn button, not a BS_DEFPUSHBUTTON.
  EXPECT_EQ(GetWindowLongW(box_->OKButton, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  EXPECT_EQ(GetDlgCtrlID(box_->OKButton), IDOK);
  // The tab order: OK, then Download.
  EXPECT_EQ(GetNextDlgTabItem(box_->AboutBox, box_->OKButton, FALSE), box_->Button1);
}

// OK drawn into a bitmap as the system asks for it: the green check mark begins 2 pixels from
// the left edge and the black caption stands in the middle of the room right of the glyph.
TEST_F(AboutBoxTest, OKDrawsItsGlyphTwoPixelsInAndItsCaptionCentredRightOfIt) {
  RECT client;
  GetClientRect(box_->OKButton, &client);
  const int width = client.right, height = client.bottom;
  ASSERT_EQ(width, 77);
  const Picture picture(width, height, [&](HDC dc) {
    DRAWITEMSTRUCT item{ODT_BUTTON, IDOK, 0, ODA_DRAWENTIRE, 0, box_->OKButton, dc, client, 0};
    EXPECT_EQ(SendMessageW(box_->AboutBox, WM_DRAWITEM, IDOK, reinterpret_cast<LPARAM>(&item)),
              TRUE);
  });

  // The columns with glyph (green) pixels, and with caption (black) pixels inside the
  // button's black-edged frame.
  int glyph_left = width, glyph_right = -1, text_left = width, text_right = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF p = picture.At(x, y);
      const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
      const bool inside = x >= 4 && x < width - 4 && y >= 4 && y < height - 4;
      if (g > 80 && r < 60 && b < 60) {
        glyph_left = std::min(glyph_left, x);
        glyph_right = std::max(glyph_right, x);
      } else if (inside && r < 60 && g < 60 && b < 60) {
        text_left = std::min(text_left, x);
        text_right = std::max(text_right, x);
      }
    }
  }

  EXPECT_EQ(glyph_left, 2);
  EXPECT_EQ(glyph_right, 2 + 15);
  ASSERT_GE(text_left, 0);
  ASSERT_GT(text_right, text_left);
  // The caption's ink centred between the glyph's right edge and the button's right edge.
  const int room_left = text_left - (glyph_right + 1);
  const int room_right = width - (text_right + 1);
  EXPECT_LE(std::abs(room_left - room_right), 2) << room_left << " vs " << room_right;
  // The placement the drawing used.
  const GlyphButtonPlaces places = box_->OKButtonPlaces();
  EXPECT_EQ(places.glyph_left, 2);
  EXPECT_NEAR(places.caption_left, text_left, 1);
}

// Tab from OK to Download and the focus back on OK keep the box shown, with Download now
// reporting its focus changes to repaint OK's outline; Enter then presses OK.
TEST_F(AboutBoxTest, TheFocusMovingBetweenTheButtonsKeepsTheBoxShown) {
  bool shown_on_download = false, shown_back_on_ok = false, shown_after_enter = true;
  const auto pump = [] {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  };
  ShowAndClose([&](HWND) {
    MSG tab{box_->OKButton, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    IsDialogMessageW(box_->AboutBox, &tab);
    pump();
    shown_on_download = box_->showing() && GetFocus() == box_->Button1;
    SetFocus(box_->OKButton);
    pump();
    shown_back_on_ok = box_->showing();
    MSG enter{box_->OKButton, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    IsDialogMessageW(box_->AboutBox, &enter);
    shown_after_enter = box_->showing();
  });
  EXPECT_TRUE(shown_on_download);
  EXPECT_TRUE(shown_back_on_ok);
  EXPECT_FALSE(shown_after_enter);
  EXPECT_EQ(result_, IDOK);
  EXPECT_TRUE(opened_.empty());
}

// What the box shows after keys typed while it is shown.
struct AfterKeys {
  bool shown = false;
  HWND focus = nullptr;
};

// Each element of `chords` is pressed as the keyboard does, through the system's input queue:
// its keys go down in order and come up in reverse order, and the box's own loop takes them
// from the queue for the focused control. Returns what the box shows once they are taken;
// a box still shown is then closed by OK.
std::function<void()> key_tick;

void CALLBACK KeyTick(HWND, UINT, UINT_PTR, DWORD) {
  if (key_tick) key_tick();
}

AfterKeys TypeIntoShownBox(TAboutBox& box, const std::vector<std::vector<WORD>>& chords) {
  AfterKeys after;
  int step = 0;
  key_tick = [&] {
    if (step++ == 0) {
      std::vector<INPUT> inputs;
      for (const auto& chord : chords) {
        for (WORD key : chord) inputs.push_back(INPUT{INPUT_KEYBOARD, {.ki = {key, 0, 0, 0, 0}}});
        for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
          inputs.push_back(INPUT{INPUT_KEYBOARD, {.ki = {*key, 0, KEYEVENTF_KEYUP, 0, 0}}});
        }
      }
      SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    } else if (GetQueueStatus(QS_INPUT) == 0 && box.showing()) {
      after = {true, GetFocus()};
      SendMessageW(box.AboutBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
  };
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, KeyTick);
  box.ShowModal();
  KillTimer(nullptr, timer);
  if (!after.shown) after.focus = GetFocus();
  // Whatever the keys left after the box closed goes nowhere else.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  key_tick = nullptr;
  return after;
}

// The keys of a standard dialog: Tab and Shift+Tab move between OK and Download, Enter
// presses the focused button (OK when Download has no focus), Space the focused button; Esc
// and every other key do nothing. Only OK's press ends the showing with OK; Alt+F4 is the
// close box.
TEST_F(AboutBoxTest, KeysActAsInAStandardDialog) {
  const std::vector<WORD> shift{VK_SHIFT}, tab{VK_TAB}, back_tab{VK_SHIFT, VK_TAB},
      enter{VK_RETURN}, space{VK_SPACE}, esc{VK_ESCAPE}, letter{'A'}, control{VK_CONTROL},
      alt_f4{VK_MENU, VK_F4};
  const struct {
    const char* name;
    std::vector<std::vector<WORD>> chords;
    bool shown;
    bool focus_on_download;  // while still shown
    size_t downloads;
    int result = IDOK;
  } cases[] = {
      {"Shift", {shift}, true, false, 0},
      {"Ctrl", {control}, true, false, 0},
      {"a letter", {letter}, true, false, 0},
      {"Esc", {esc}, true, false, 0},
      {"Tab", {tab}, true, true, 0},
      {"Tab, Tab", {tab, tab}, true, false, 0},
      {"Shift+Tab", {back_tab}, true, true, 0},
      {"Tab, Shift+Tab", {tab, back_tab}, true, false, 0},
      {"Tab, Esc", {tab, esc}, true, true, 0},
      {"Tab, Enter", {tab, enter}, true, true, 1},
      {"Tab, Space", {tab, space}, true, true, 1},
      {"Enter", {enter}, false, false, 0},
      {"Space", {space}, false, false, 0},
      {"Tab, Tab, Space", {tab, tab, space}, false, false, 0},
      {"Alt+F4", {alt_f4}, false, false, 0, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened_.clear();
    const AfterKeys after = TypeIntoShownBox(*box_, c.chords);
    EXPECT_EQ(after.shown, c.shown);
    if (c.shown) {
      EXPECT_EQ(after.focus, c.focus_on_download ? box_->Button1 : box_->OKButton);
    }
    EXPECT_EQ(box_->result(), c.result);
    EXPECT_EQ(opened_.size(), c.downloads);
    EXPECT_FALSE(IsWindowVisible(box_->AboutBox));
  }
}

TEST_F(AboutBoxTest, DownloadWritesThePageAndHandsItToTheShell) {
  bool still_shown = false;
  ShowAndClose([&](HWND) {
    SendMessageW(box_->Button1, BM_CLICK, 0, 0);
    SendMessageW(box_->Button1, BM_CLICK, 0, 0);
    still_shown = IsWindowVisible(box_->AboutBox) != FALSE;
  });
  EXPECT_TRUE(still_shown);
  ASSERT_EQ(opened_.size(), 2u);  // twice written, twice handed over
  EXPECT_EQ(opened_[0].first, box_->AboutBox);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  EXPECT_EQ(opened_[0].second.native(), std::wstring(temp) + L"homepage.htm");
  std::ifstream page(std::filesystem::path(opened_[0].second.native()), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(page), {}};
  EXPECT_TRUE(bytes.starts_with("<html>\r\n\r\n<head>\r\n")) << bytes.substr(0, 40);
  EXPECT_TRUE(bytes.ends_with("</body>\r\n\r\n</html>\r\n"));
}

// A temporary folder whose name leaves Windows-1252, as under a profile folder "C:\Users\Ваня":
// the page is written there and the shell gets that folder's real name.
TEST_F(AboutBoxTest, DownloadWritesIntoATemporaryFolderOutsideWindows1252) {
  testing::TempDir dir;
  const platform::NativePath foreign = testing::MakeForeignFolder(dir.path());
  const testing::ScopedPageFolder page_folder(foreign);
  std::vector<SeenBox> errors;
  ShowAndClose([&](HWND) {
    errors = RunClosingBoxes([&] { SendMessageW(box_->Button1, BM_CLICK, 0, 0); });
  });
  for (const SeenBox& e : errors) ADD_FAILURE() << e.caption << ": " << e.text;
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].second.native(), foreign.Join("homepage.htm").native());
  std::ifstream page(std::filesystem::path(opened_[0].second.native()), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(page), {}};
  EXPECT_TRUE(bytes.starts_with("<html>\r\n")) << bytes.substr(0, 40);
  EXPECT_TRUE(bytes.ends_with("</html>\r\n"));
}

TEST_F(AboutBoxTest, AFailedDownloadShowsItsErrorOverTheStillShownBox) {
  // A temporary folder that does not exist.
  wchar_t old_tmp[MAX_PATH] = {};
  GetEnvironmentVariableW(L"TMP", old_tmp, MAX_PATH);
  SetEnvironmentVariableW(L"TMP", L"C:\\no such folder\\");
  std::vector<SeenBox> error;
  ShowAndClose(
      [&](HWND) { error = RunClosingBoxes([&] { SendMessageW(box_->Button1, BM_CLICK, 0, 0); }); });
  SetEnvironmentVariableW(L"TMP", old_tmp[0] != L'\0' ? old_tmp : nullptr);
  ASSERT_EQ(error.size(), 1u);
  EXPECT_EQ(error[0].caption, "Zelvora 95");
  EXPECT_EQ(error[0].text, "Invalid filename.");
  EXPECT_TRUE(error[0].stop_icon);
  EXPECT_EQ(error[0].owner, box_->AboutBox);
  EXPECT_TRUE(opened_.empty());  // the shell is not asked
}

}  // namespace
}  // namespace zelvora
