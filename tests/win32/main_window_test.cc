// The Win32 main window on its real controls: what each control shows, that program changes
// reach the logic once, and that each user action reaches the logic's handlers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "browser/form/layout.h"
#include "platform/win32/wide_text.h"
#include "support/dictionary_fixture.h"
#include "support/foreign_folder.h"
#include "window_fixture.h"

namespace zelvora {
namespace {

using testing::GeneratedHeadword;
using testing::Picture;
using testing::SeenBox;

class MainWindowTest : public testing::WindowFixture {
 protected:
  // The rows from the list position, the selected row, the current entry's translation, the
  // scroll bar, and the search box holding the current headword.
  void ExpectControlsShow(int top, int current) {
    const std::vector<std::string> rows = Rows(w().ListBox1->hwnd());
    ASSERT_EQ(rows.size(), 12u);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(rows[r], GeneratedHeadword(top + r)) << "row " << r;
    const bool listed = current >= top && current < top + 12;
    EXPECT_EQ(SelectedRow(w().ListBox1->hwnd()), listed ? current - top : LB_ERR);
    EXPECT_EQ(Rows(w().ListBox2->hwnd()), std::vector<std::string>{"t" + std::to_string(current)});
    EXPECT_EQ(ScrollInfo().nPos, top);
    EXPECT_EQ(Top(), top);
    EXPECT_EQ(state().CurrentIndex, current);
  }
  // Makes the current entry's translation the one shown, as after any key that moved it.
  void SettleAtStart() {
    Key(VK_DOWN);
    Key(VK_UP);
  }
  std::pair<int, int> WhollySelected() { return {0, static_cast<int>(EditText().size())}; }
  std::string ReadSettings() {
    std::ifstream in(SettingsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(MainWindowTest, EachControlShowsWhatTheLogicHolds) {
  ASSERT_TRUE(Open().empty());
  ExpectControlsShow(0, 0);
  EXPECT_EQ(EditText(), GeneratedHeadword(0));
  EXPECT_EQ(EditSelection(), WhollySelected());
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  const SCROLLINFO scroll = ScrollInfo();
  EXPECT_EQ(scroll.nMin, 0);
  EXPECT_EQ(scroll.nMax, 100 - 12);
  EXPECT_EQ(TabIndex(), 0);
  EXPECT_TRUE(Checked(w().form().EnglishGerman));
  EXPECT_FALSE(Checked(w().form().GermanEnglish));
  // Tab walks ListBox1, ListBox2, Edit1, ScrollBar1 and round again; the tab strip is not in
  // the order.
  const HWND order[] = {w().ListBox1->hwnd(), w().ListBox2->hwnd(), w().Edit1->hwnd(),
                        w().ScrollBar1->hwnd(), w().ListBox1->hwnd()};
  for (int i = 0; i + 1 < 5; ++i) {
    EXPECT_EQ(GetNextDlgTabItem(w().hwnd(), order[i], FALSE), order[i + 1]) << "after " << i;
  }

  // A direction change puts every control of the other dictionary on display.
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().GermanEnglish), 0);
  ExpectControlsShow(0, 0);
  EXPECT_EQ(ScrollInfo().nMax, 300 - 12);
  EXPECT_EQ(TabIndex(), 1);
  EXPECT_FALSE(Checked(w().form().EnglishGerman));
  EXPECT_TRUE(Checked(w().form().GermanEnglish));
}

// Setting a control's value from the program raises its event once, inside the setter; the
// real control's own notification of that change (EN_CHANGE, ...) does not raise it again.
TEST_F(MainWindowTest, AProgramChangeRaisesItsEventOnce) {
  ASSERT_TRUE(Open().empty());
  MainForm& form = w().form();
  int edits = 0, scrolls = 0, clicks = 0, tabs = 0;
  const auto count = [](int& counter, std::function<void()> inner) {
    return [&counter, inner] {
      ++counter;
      inner();
    };
  };
  form.Edit1.OnChange = count(edits, form.Edit1.OnChange);
  form.ScrollBar1.OnChange = count(scrolls, form.ScrollBar1.OnChange);
  form.ListBox1.OnClick = count(clicks, form.ListBox1.OnClick);
  const auto tab_change = form.TabSet1.OnChange;
  form.TabSet1.OnChange = [&tabs, tab_change](int tab, bool& allow) {
    ++tabs;
    tab_change(tab, allow);
  };

  const struct {
    const char* what;
    std::function<void()> change;
    int* counter;
    int expected;
  } cases[] = {
      {"search box text", [&] { form.Edit1.SetText(GeneratedHeadword(5)); }, &edits, 1},
      {"the same text again", [&] { form.Edit1.SetText(GeneratedHeadword(5)); }, &edits, 0},
      {"scroll bar position", [&] { form.ScrollBar1.SetPosition(30); }, &scrolls, 1},
      {"headword list row", [&] { form.ListBox1.SetItemIndex(3); }, &clicks, 0},
      {"tab index", [&] { form.TabSet1.SetTabIndex(1); }, &tabs, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edits = scrolls = clicks = tabs = 0;
    form.RunEvent(c.change);
    testing::WindowFixture::Pump();
    EXPECT_EQ(*c.counter, c.expected);
  }
  // The user's typing of one character raises OnChange once as well (not again for EN_CHANGE).
  SetFocus(w().Edit1->hwnd());
  edits = 0;
  Type("x");
  EXPECT_EQ(edits, 1);
}

TEST_F(MainWindowTest, TypingSearchesAndTheBoxKeepsWhatWasTyped) {
  ASSERT_TRUE(Open().empty());
  // The whole text is selected at start-up: the first character replaces it.
  Type(GeneratedHeadword(50));
  EXPECT_EQ(EditText(), GeneratedHeadword(50));
  ExpectControlsShow(50, 50);
  // Backspace edits, and the search follows the shorter text.
  const std::string typed = GeneratedHeadword(50);
  Type("\b");  // the key and its character, as the system delivers Backspace
  EXPECT_EQ(EditText(), typed.substr(0, typed.size() - 1));
  // The first headword that begins with the shorter text: the first of its run of 26.
  EXPECT_EQ(state().CurrentIndex, 26 * (50 / 26));
}

TEST_F(MainWindowTest, EachNavigationKeyReachesTheLogic) {
  const struct {
    const char* keys;
    std::vector<int> sequence;
    int top;
    int current;
  } cases[] = {
      {"Down", {VK_DOWN}, 0, 1},
      {"Down Up", {VK_DOWN, VK_UP}, 0, 0},
      {"PgDn", {VK_NEXT}, 0, 11},
      {"PgDn PgDn", {VK_NEXT, VK_NEXT}, 11, 22},
      {"PgDn PgDn PgUp", {VK_NEXT, VK_NEXT, VK_PRIOR}, 11, 11},
      {"End", {VK_END}, 88, 99},
      {"End Home", {VK_END, VK_HOME}, 0, 0},
      {"Up at the first entry", {VK_UP}, 0, 0},
      {"End Esc", {VK_END, VK_ESCAPE}, 0, 0},
  };
  ASSERT_TRUE(Open().empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Key(VK_HOME);
    for (int key : c.sequence) Key(key);
    ExpectControlsShow(c.top, c.current);
    // After a key the box holds the current headword, wholly selected; Esc leaves it empty.
    const bool esc = c.sequence.back() == VK_ESCAPE;
    EXPECT_EQ(EditText(), esc ? "" : GeneratedHeadword(c.current));
    if (!esc) EXPECT_EQ(EditSelection(), WhollySelected());
    EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  }
}

TEST_F(MainWindowTest, RowClicksReachTheLogicAlsoOnTheSelectedRowAndBelowTheRows) {
  ASSERT_TRUE(Open().empty());
  int clicks = 0;
  const auto inner = w().form().ListBox1.OnClick;
  w().form().ListBox1.OnClick = [&] {
    ++clicks;
    inner();
  };

  ClickRow(w().ListBox1->hwnd(), 3);
  EXPECT_EQ(clicks, 1);
  ExpectControlsShow(0, 3);
  EXPECT_EQ(EditText(), GeneratedHeadword(3));
  EXPECT_EQ(EditSelection(), WhollySelected());
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());

  // The row already selected is a click too: the search box gets the focus back, its text
  // wholly selected.
  SetFocus(w().ListBox2->hwnd());
  Pump();
  ASSERT_EQ(w().form().focus.focused(), &w().form().ListBox2);
  ClickRow(w().ListBox1->hwnd(), 3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  EXPECT_EQ(EditSelection(), WhollySelected());

  // Below the rows: the focus only.
  RECT client;
  GetClientRect(w().ListBox1->hwnd(), &client);
  RECT last{};
  SendMessageW(w().ListBox1->hwnd(), LB_GETITEMRECT, 11, reinterpret_cast<LPARAM>(&last));
  ASSERT_LT(last.bottom, client.bottom) << "twelve rows fill the list; nothing lies below them";
  ClickAt(w().ListBox1->hwnd(), 20, (last.bottom + client.bottom) / 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(GetFocus(), w().ListBox1->hwnd());
  EXPECT_EQ(w().form().focus.focused(), &w().form().ListBox1);
  EXPECT_EQ(state().CurrentIndex, 3);

  // A line of the translation list sends the focus back to the search box.
  ClickRow(w().ListBox2->hwnd(), 0);
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());

  // The navigation keys in the headword list select through the logic, as a click does.
  SetFocus(w().ListBox1->hwnd());
  Pump();
  SendMessageW(w().ListBox1->hwnd(), WM_KEYDOWN, VK_DOWN, 1);
  Pump();
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(state().CurrentIndex, 4);
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "<no clipboard>";
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return platform::TextFromWide(text);
}

void PutOnClipboard(const wchar_t* text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text, bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The popup menu that TrackPopupMenu shows: keys go to it from a timer, which its modal loop
// runs.
std::vector<UINT> menu_keys;
void CALLBACK PressInPopupMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu)) return;
  KillTimer(nullptr, timer);
  if (menu_keys == std::vector<UINT>{VK_ESCAPE}) {
    EndMenu();
    return;
  }
  for (UINT key : menu_keys) PostMessageW(menu, WM_KEYDOWN, key, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

TEST_F(MainWindowTest, TheTranslationListCopiesWithCtrlCAndItsContextMenu) {
  ASSERT_TRUE(Open().empty());
  SettleAtStart();
  HWND list = w().ListBox2->hwnd();
  const std::string line = "t" + std::to_string(state().CurrentIndex);

  // Ctrl+C copies the selected line, and nothing while none is selected.
  PutOnClipboard(L"kept");
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(list, WM_KEYDOWN, 'C', 1);
  EXPECT_EQ(ClipboardText(), "kept");
  w().form().ListBox2.SetItemIndex(0);
  SendMessageW(list, WM_KEYDOWN, 'C', 1);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(ClipboardText(), line);

  // The context menu over the line: "Copy", then "Copy entry" (before the line's "Look up");
  // Esc closes it with nothing.
  RECT row{};
  SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  POINT at{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
  ClientToScreen(list, &at);
  const struct {
    const char* name;
    std::vector<UINT> keys;  // the keys that walk to the command before Enter
    std::string clipboard;
  } cases[] = {{"Copy", {VK_DOWN}, line},
               {"Copy entry", {VK_DOWN, VK_DOWN}, line},
               {"closed", {VK_ESCAPE}, "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutOnClipboard(L"-");
    menu_keys = c.keys;
    SetTimer(nullptr, 0, 50, PressInPopupMenu);
    SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
    Pump();
    EXPECT_EQ(ClipboardText(), c.clipboard);
  }
}

TEST_F(MainWindowTest, EachScrollBarMoveReachesTheLogic) {
  ASSERT_TRUE(Open().empty());
  SettleAtStart();
  const struct {
    const char* move;
    int code;
    int position;
  } cases[] = {
      {"line down", SB_LINEDOWN, 1},
      {"page down", SB_PAGEDOWN, 12},
      {"line up", SB_LINEUP, 11},
      {"page up", SB_PAGEUP, 0},
      {"bottom", SB_BOTTOM, 88},
      {"top", SB_TOP, 0},
      {"line up at the top", SB_LINEUP, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    const int before = ScrollInfo().nPos;
    ScrollBy(c.code);
    // The list follows the bar; the current entry stays, its row selected while listed.
    ExpectControlsShow(c.position, 0);
    // A move gives the bar the focus; the change it makes sends the focus back.
    EXPECT_EQ(GetFocus(), c.position != before ? w().Edit1->hwnd() : w().ScrollBar1->hwnd());
  }
}

// A press on a tab of the drawn strip is the logic's click; the strip shows the logic's
// index, also where the logic refuses the change.
TEST_F(MainWindowTest, APressOnEachDrawnTabBecomesTheLogicsClick) {
  ASSERT_TRUE(Open().empty());
  MainForm& form = w().form();
  int changes = 0;
  bool refuse = false;
  const auto tab_change = form.TabSet1.OnChange;
  form.TabSet1.OnChange = [&](int tab, bool& allow) {
    ++changes;
    if (refuse) {
      allow = false;
      return;
    }
    tab_change(tab, allow);
  };
  const auto centre = [this](int tab) {
    const Bounds b = w().Tabs->Places().tabs.at(tab).tab;
    return POINT{b.left + b.width / 2, b.top + b.height / 2};
  };
  const auto right_of_the_tabs = [this] {
    const Bounds b = w().Tabs->Places().tabs.back().tab;
    return POINT{b.left + b.width + 10, b.top + b.height / 2};
  };
  // The selected tab's raised sides lie over its neighbours: a press there is the selected's.
  const auto on_the_raised_side = [this] {
    const TabStripPlaces places = w().Tabs->Places();
    const Bounds selected = places.tabs.at(0).tab;
    return POINT{selected.left + selected.width - 1, places.tabs.at(1).tab.top + 2};
  };
  const struct {
    const char* what;
    std::function<POINT()> where;
    bool refuse;
    int changes;  // OnChange runs
    int direction;
  } cases[] = {
      {"the second tab", [&] { return centre(1); }, false, 1, 1},
      {"the selected tab again", [&] { return centre(1); }, false, 0, 1},
      {"the first tab", [&] { return centre(0); }, false, 1, 0},
      {"the first tab's raised side over the second", on_the_raised_side, false, 0, 0},
      {"the strip right of the tabs", right_of_the_tabs, false, 0, 0},
      {"the second tab, refused by the logic", [&] { return centre(1); }, true, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    changes = 0;
    refuse = c.refuse;
    const POINT at = c.where();
    ClickAt(w().TabSet1, at.x, at.y);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(state().CurrentDirection, c.direction);
    EXPECT_EQ(form.TabSet1.TabIndex(), c.direction);
    EXPECT_EQ(TabIndex(), c.direction);
    EXPECT_EQ(Checked(form.GermanEnglish), c.direction == 1);
    // The strip takes no focus from the search box.
    EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  }
  EXPECT_EQ(ScrollInfo().nMax, 100 - 12);
}

// The strip is drawn by the binding: the tabs inside it, hanging from its top edge, their
// captions inside them, and the raised tab the one the logic selects.
TEST_F(MainWindowTest, TheDrawnTabsLieInsideTheStripAndFollowTheLogicsIndex) {
  ASSERT_TRUE(Open().empty());
  RECT strip;
  GetClientRect(w().TabSet1, &strip);
  ASSERT_GT(strip.right, 0);
  for (int index : {1, 0}) {
    SCOPED_TRACE(index);
    w().form().RunEvent([&] { w().form().TabSet1.SetTabIndex(index); });
    Pump();
    EXPECT_EQ(TabIndex(), index);
    const TabStripPlaces places = w().Tabs->Places();
    ASSERT_EQ(places.tabs.size(), 2u);
    const Picture picture(w().TabSet1);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const Bounds& tab = places.tabs[i].tab;
      const Bounds& caption = places.tabs[i].caption;
      EXPECT_GE(tab.left, 0);
      EXPECT_LE(tab.left + tab.width, strip.right);
      EXPECT_GE(tab.top, 0);
      EXPECT_LE(tab.top + tab.height, strip.bottom);
      EXPECT_EQ(tab.top, i == index ? 0 : places.edge_height);
      EXPECT_GE(caption.left, tab.left + 2);
      EXPECT_LE(caption.left + caption.width, tab.left + tab.width - 2);
      EXPECT_GE(caption.top, tab.top);
      EXPECT_LE(caption.top + caption.height, tab.top + tab.height - 2);
      // The caption is drawn where it is placed: text-coloured pixels inside it, none in the
      // row just below the tab's frame.
      int text = 0;
      for (int y = caption.top; y < caption.top + caption.height; ++y) {
        for (int x = caption.left; x < caption.left + caption.width; ++x) {
          text += picture.At(x, y) == GetSysColor(COLOR_BTNTEXT);
        }
      }
      EXPECT_GT(text, 20);
      // The frame's dark bottom line, and the face below an unselected tab.
      const int middle = tab.left + tab.width / 2;
      EXPECT_EQ(picture.At(middle, tab.top + tab.height - 1), GetSysColor(COLOR_3DDKSHADOW));
      if (tab.top + tab.height < strip.bottom) {
        EXPECT_EQ(picture.At(middle, tab.top + tab.height), GetSysColor(COLOR_BTNFACE));
      }
    }
    // The raised tab is deeper than the other, and wider round its caption.
    const TabPlace& raised = places.tabs[index];
    const TabPlace& other = places.tabs[1 - index];
    EXPECT_GT(raised.tab.top + raised.tab.height, other.tab.top + other.tab.height);
    EXPECT_GT(raised.tab.width - raised.caption.width, other.tab.width - other.caption.width);
  }
}

TEST_F(MainWindowTest, TheTabsAccessLettersChangeTheDirection) {
  ASSERT_TRUE(Open().empty());
  w().form().RunEvent([&] { w().form().TabSet1.SetTabIndex(1); });
  // Alt+E and Alt+G: the menu bar has no such letter and passes them on as WM_MENUCHAR.
  EXPECT_EQ(HIWORD(SendMessageW(w().hwnd(), WM_MENUCHAR, 'e', 0)), MNC_CLOSE);
  EXPECT_EQ(state().CurrentDirection, 0);
  EXPECT_EQ(TabIndex(), 0);
  EXPECT_EQ(HIWORD(SendMessageW(w().hwnd(), WM_MENUCHAR, 'G', 0)), MNC_CLOSE);
  EXPECT_EQ(state().CurrentDirection, 1);
  // Any other letter is no tab's: the system's default answer, nothing changes.
  EXPECT_NE(HIWORD(SendMessageW(w().hwnd(), WM_MENUCHAR, 'q', 0)), MNC_CLOSE);
  EXPECT_EQ(state().CurrentDirection, 1);
}

TEST_F(MainWindowTest, TheMenuItemsReachTheLogic) {
  ASSERT_TRUE(Open().empty());
  int abouts = 0;
  w().form().set_about_box([&] { ++abouts; });
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().GermanEnglish), 0);
  EXPECT_EQ(state().CurrentDirection, 1);
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().GermanEnglish),
               0);  // already shown: nothing
  EXPECT_EQ(state().CurrentDirection, 1);
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().EnglishGerman), 0);
  EXPECT_EQ(state().CurrentDirection, 0);
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().About), 0);
  EXPECT_EQ(abouts, 1);

  // File > Exit writes the settings and the window goes.
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().GermanEnglish), 0);
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().Exit), 0);
  EXPECT_TRUE(w().finished());
  const std::string settings = ReadSettings();
  EXPECT_NE(settings.find("Direction=German-English"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Left=32"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Top=32"), std::string::npos) << settings;
}

// A settings folder whose name leaves Windows-1252, as a profile folder "C:\Users\Ваня": File >
// Exit writes the settings there without an error box, and the next start reads them back.
TEST_F(MainWindowTest, TheSettingsLiveInAFolderOutsideWindows1252) {
  const platform::NativePath settings =
      testing::MakeForeignFolder(dir().path()).Join("zelvora.ini");
  UseSettingsFile(settings);
  ASSERT_TRUE(Open().empty());
  SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().GermanEnglish), 0);
  SetWindowPos(w().hwnd(), nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const std::vector<SeenBox> errors = testing::RunClosingBoxes(
      [&] { SendMessageW(w().hwnd(), WM_COMMAND, Command(w().form().Exit), 0); });
  for (const SeenBox& e : errors) ADD_FAILURE() << e.caption << ": " << e.text;
  EXPECT_TRUE(w().finished());
  ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(settings.native())));

  ASSERT_TRUE(Open().empty());
  RECT frame;
  GetWindowRect(w().hwnd(), &frame);
  EXPECT_EQ(frame.left, 200);
  EXPECT_EQ(frame.top, 150);
  EXPECT_EQ(state().CurrentDirection, 1);
  EXPECT_EQ(TabIndex(), 1);
}

// At u = 16 the window and its controls stand exactly at the layout's figures.
TEST_F(MainWindowTest, LayoutAtSixteenPixelsMatchesTheFigures) {
  ASSERT_TRUE(Open().empty());
  ASSERT_EQ(w().MeasureLayoutUnit(), 16) << "the window font is not the 96-DPI System font";
  RECT frame;
  GetWindowRect(w().hwnd(), &frame);
  EXPECT_EQ(frame.right - frame.left, 596);
  EXPECT_EQ(frame.bottom - frame.top, 340);
  RECT client;
  GetClientRect(w().hwnd(), &client);
  const struct {
    const char* name;
    HWND window;
    RECT expected;
  } cases[] = {
      {"Edit1", w().Edit1->hwnd(), {24, 24, 24 + 176, 24 + 23}},
      {"ListBox1", w().ListBox1->hwnd(), {24, 60, 24 + 161, 60 + 196}},
      {"ScrollBar1", w().ScrollBar1->hwnd(), {184, 61, 184 + 16, 61 + 194}},
      {"ListBox2", w().ListBox2->hwnd(), {220, 24, 220 + 352, 24 + 228}},
      {"Bevel1", w().Bevel1, {0, 0, client.right, kBevelHeight}},
      {"TabSet1", w().TabSet1, {0, client.bottom - kTabSetHeight, client.right, client.bottom}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RECT actual = ChildRect(c.window);
    EXPECT_EQ(actual.left, c.expected.left);
    EXPECT_EQ(actual.top, c.expected.top);
    EXPECT_EQ(actual.right, c.expected.right);
    EXPECT_EQ(actual.bottom, c.expected.bottom);
  }
  // Twelve rows fit into the headword list.
  const auto row = SendMessageW(w().ListBox1->hwnd(), LB_GETITEMHEIGHT, 0, 0);
  EXPECT_LE(row, 16);
}

TEST_F(MainWindowTest, AMissingDictionaryShowsItsErrorBoxFirstThenTheWindow) {
  DeleteFileW(L"g_e.lib");
  const std::vector<SeenBox> seen = Open();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window_class, "#32770");
  EXPECT_EQ(seen[0].caption, "Zelvora 95");
  EXPECT_EQ(seen[0].text, "File not found.");
  EXPECT_TRUE(seen[0].stop_icon);
  EXPECT_FALSE(seen[0].main_window_visible);
  // The window opens with what the start-up had set: no direction.
  EXPECT_TRUE(IsWindowVisible(w().hwnd()));
  EXPECT_TRUE(Rows(w().ListBox1->hwnd()).empty());
  EXPECT_EQ(EditText(), "");
  EXPECT_FALSE(Checked(w().form().EnglishGerman));
  EXPECT_FALSE(Checked(w().form().GermanEnglish));
  const SCROLLINFO scroll = ScrollInfo();
  EXPECT_EQ(scroll.nMin, 0);
  EXPECT_EQ(scroll.nMax, 100);
  EXPECT_EQ(scroll.nPos, 1);

  // Every event that reads a missing dictionary reports it in the same box.
  DeleteFileW(L"e_g.lib");
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  EXPECT_EQ(GetActiveWindow(), w().hwnd());
  const std::vector<SeenBox> later = testing::RunClosingBoxes([&] { Type("w"); });
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].text, "File not found.");
  EXPECT_EQ(later[0].owner, w().hwnd());
  EXPECT_TRUE(later[0].main_window_visible);
}

TEST_F(MainWindowTest, TheSessionEndClosesWithoutTheSettings) {
  ASSERT_TRUE(Open().empty());
  EXPECT_EQ(SendMessageW(w().hwnd(), WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessageW(w().hwnd(), WM_ENDSESSION, TRUE, 0);
  EXPECT_TRUE(w().finished());
  EXPECT_FALSE(testing::WindowFixture::Rows(w().ListBox1->hwnd()).empty());
  EXPECT_EQ(GetFileAttributesW(L"zelvora.ini"), INVALID_FILE_ATTRIBUTES);
}

// A dictionary of more than 65,536 entries: the thumb's place beyond 65,535 reaches the logic
// whole, read from nTrackPos rather than from the message's 16 bits.
class LargeDictionaryTest : public testing::WindowFixture {
 protected:
  LargeDictionaryTest() : WindowFixture(70000, 20) {}
};

TEST_F(LargeDictionaryTest, TheThumbDraggedPastSixtyFiveThousandMovesTheListThere) {
  ASSERT_TRUE(Open().empty());
  Key(VK_DOWN);
  Key(VK_UP);
  HWND bar = w().ScrollBar1->hwnd();
  RECT client;
  GetClientRect(bar, &client);
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  // A drag of the thumb from the top to near the bottom: the bar tracks it in its own loop.
  const int x = client.right / 2;
  const int from = arrow + 2;
  const int to = client.bottom - arrow - 4;
  PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, (from + to) / 2));
  PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, to));
  PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, to));
  SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, from));
  Pump();
  const int position = w().form().ScrollBar1.Position();
  EXPECT_GT(position, 65535);
  EXPECT_EQ(ScrollInfo().nPos, position);
  EXPECT_EQ(Top(), position);
  EXPECT_EQ(Rows(w().ListBox1->hwnd()).front(), GeneratedHeadword(position));
  EXPECT_EQ(state().CurrentIndex, 0);  // the current entry stays
}

// The entries of the popup menu that TrackPopupMenu shows, read from its window, a separator
// as "-"; the menu is closed once they are read.
std::vector<std::string> shown_entries;
void CALLBACK ReadPopupMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menu = FindWindowW(L"#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu)) return;
  KillTimer(nullptr, timer);
  auto* entries = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(entries); ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_FTYPE | MIIM_STRING;
    entry.dwTypeData = text;
    entry.cch = 255;
    GetMenuItemInfoW(entries, static_cast<UINT>(i), TRUE, &entry);
    shown_entries.push_back((entry.fType & MFT_SEPARATOR) != 0 ? "-"
                                                              : platform::TextFromWide(text));
  }
  EndMenu();
}

// The look-up entries follow the line the menu opens over: those that a line does not need
// leave the menu, and come back in their places for a line that needs them.
TEST_F(MainWindowTest, TheTranslationMenuShowsALookUpForEachTermOfTheLine) {
  ASSERT_TRUE(Open().empty());
  SettleAtStart();
  HWND list = w().ListBox2->hwnd();
  const struct {
    const char* line;
    std::vector<std::string> entries;
  } cases[] = {
      {"x  -  one; two", {"Copy", "Copy entry", "-", "Look up one", "Look up two"}},
      {"------", {"Copy", "Copy entry"}},
      {"x  -  three", {"Copy", "Copy entry", "-", "Look up three"}},
      {"x  -  a; b; c", {"Copy", "Copy entry", "-", "Look up a", "Look up b", "Look up c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    w().form().ListBox2.Clear();
    w().form().ListBox2.Add(c.line);
    RECT row{};
    SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    POINT at{row.left + 5, (row.top + row.bottom) / 2};
    ClientToScreen(list, &at);
    shown_entries.clear();
    SetTimer(nullptr, 0, 50, ReadPopupMenu);
    SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
    Pump();
    EXPECT_EQ(shown_entries, c.entries);
  }
}

// The translation list's context menu, chosen from the keyboard as the menu's loop takes the
// keys: Up selects the last command, "Look up t0" for the line "t0"; Return runs it, which
// switches to the other direction and types the term into the search box.
TEST_F(MainWindowTest, TheTranslationMenuLooksATermUpInTheOtherDirection) {
  Open();
  SettleAtStart();
  HWND list = w().ListBox2->hwnd();
  ASSERT_EQ(Rows(list), std::vector<std::string>{"t0"});
  RECT row{};
  SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  POINT at{row.left + 5, (row.top + row.bottom) / 2};
  ClientToScreen(list, &at);
  PostMessageW(list, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
  Pump();
  EXPECT_EQ(state().CurrentDirection, 1);
  EXPECT_EQ(EditText(), "t0");
}

}  // namespace
}  // namespace zelvora
