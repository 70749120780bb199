// The search box as a standard Windows edit box: the mouse, Shift with the arrows, Ctrl with
// A, C, X, V and Z, and the clipboard do the box's own editing, which the logic then learns as
// the user's edit; the navigation keys still go to the logic's key handlers.
#include <gtest/gtest.h>

#include <functional>

#include "platform/win32/wide_text.h"
#include "support/dictionary_fixture.h"
#include "window_fixture.h"

namespace zelvora {
namespace {

using testing::GeneratedHeadword;

class SearchBoxTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open().empty());
    form().Edit1.OnChange = [this, inner = form().Edit1.OnChange] {
      ++changes_;
      inner();
    };
  }
  void TearDown() override { Hold(0, false); }

  MainForm& form() { return w().form(); }
  HWND edit() { return w().Edit1->hwnd(); }
  const EditBox& box() { return form().Edit1; }

  // The box and the logic agree on the text and on the selection, and the logic's caret is
  // at `caret`.
  void ExpectBoxAndLogic(const std::string& text, int anchor, int caret) {
    EXPECT_EQ(EditText(), text);
    EXPECT_EQ(box().Text(), text);
    EXPECT_EQ(EditSelection(), std::make_pair(std::min(anchor, caret), std::max(anchor, caret)));
    EXPECT_EQ(box().Anchor(), anchor);
    EXPECT_EQ(box().CaretPosition(), caret);
  }
  // The client point on the left edge of character `index`, half way down.
  POINT PointOf(int index) {
    const LRESULT at = SendMessageW(edit(), EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    RECT client;
    GetClientRect(edit(), &client);
    return {static_cast<short>(LOWORD(at)), client.bottom / 2};
  }
  // Holds the modifier `key` (VK_SHIFT, VK_CONTROL) down, as the edit box reads it.
  static void Hold(int key, bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    if (key != 0) {
      keys[key] = down ? 0x80 : 0;
    } else {
      keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
    }
    SetKeyboardState(keys);
  }
  // Ctrl with `letter`: the key and the control character that TranslateMessage makes of it.
  void CtrlKey(char letter) {
    Hold(VK_CONTROL, true);
    SendMessageW(edit(), WM_KEYDOWN, static_cast<WPARAM>(letter), 1);
    SendMessageW(edit(), WM_CHAR, static_cast<WPARAM>(letter - 'A' + 1), 1);
    SendMessageW(edit(), WM_KEYUP, static_cast<WPARAM>(letter), 0xC0000001);
    Hold(VK_CONTROL, false);
    Pump();
  }
  void SetClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(edit()));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, chars);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
  }
  std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(edit())) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }
  // The box holding `text` with the caret at its end, as after typing it.
  void Typed(const std::string& text) {
    CtrlKey('A');
    Type(text);
    ASSERT_EQ(EditText(), text);
    changes_ = 0;
  }

  int changes_ = 0;
};

TEST_F(SearchBoxTest, AClickMidWordPutsTheCaretThereAndTypingInsertsThere) {
  // The focus on another control first: a click does not select the whole text.
  SetFocus(w().ListBox2->hwnd());
  Pump();
  const std::string word = GeneratedHeadword(0);  // "waaaaaa"
  const POINT at = PointOf(3);
  ClickAt(edit(), at.x, at.y);
  EXPECT_EQ(GetFocus(), edit());
  ExpectBoxAndLogic(word, 3, 3);
  EXPECT_EQ(changes_, 0);  // a caret move is no change of the text

  Type("c");
  ExpectBoxAndLogic("waacaaaa", 4, 4);
  EXPECT_EQ(changes_, 1);
  // The search followed the inserted text: "waacaaaa" lies after entry 99 of 100.
  EXPECT_EQ(state().CurrentIndex, 99);
}

TEST_F(SearchBoxTest, TheMouseSelectsByDragAndByDoubleClick) {
  Typed("wab cde fgh");
  // A drag from character 1 to character 6 selects them, the caret where the mouse let go.
  POINT from = PointOf(1), to = PointOf(6);
  SendMessageW(edit(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  SendMessageW(edit(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  SendMessageW(edit(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  Pump();
  ExpectBoxAndLogic("wab cde fgh", 1, 6);
  // Dragged backwards, the caret is at the start.
  from = PointOf(7);
  to = PointOf(2);
  SendMessageW(edit(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  SendMessageW(edit(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  SendMessageW(edit(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  Pump();
  ExpectBoxAndLogic("wab cde fgh", 7, 2);
  EXPECT_EQ(changes_, 0);

  // A double click selects the word under the pointer; typing replaces it.
  const POINT in_word = PointOf(5);
  ClickAt(edit(), in_word.x, in_word.y);
  SendMessageW(edit(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(in_word.x, in_word.y));
  SendMessageW(edit(), WM_LBUTTONUP, 0, MAKELPARAM(in_word.x, in_word.y));
  Pump();
  const std::pair<int, int> word = EditSelection();
  EXPECT_EQ(word.first, 4);
  EXPECT_GE(word.second, 7);  // the word, and the space after it on Windows
  EXPECT_EQ(box().SelStart(), word.first);
  EXPECT_EQ(box().SelLength(), word.second - word.first);
  Type("x");
  const std::string replaced = "wab x" + std::string("wab cde fgh").substr(word.second);
  ExpectBoxAndLogic(replaced, 5, 5);
  EXPECT_EQ(changes_, 1);
}

TEST_F(SearchBoxTest, ShiftWithTheArrowsSelectsAndTypingReplacesTheSelection) {
  Typed("wabcdef");
  Hold(VK_SHIFT, true);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Hold(VK_SHIFT, false);
  ExpectBoxAndLogic("wabcdef", 7, 4);
  EXPECT_EQ(changes_, 0);
  Type("z");
  ExpectBoxAndLogic("wabcz", 5, 5);
  EXPECT_EQ(changes_, 1);
  // The logic follows the moving end: two left, then one back right.
  Hold(VK_SHIFT, true);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Key(VK_RIGHT);
  Hold(VK_SHIFT, false);
  ExpectBoxAndLogic("wabcz", 5, 4);
  // Left without Shift drops the selection where the box puts the caret.
  Key(VK_LEFT);
  const std::pair<int, int> caret = EditSelection();
  EXPECT_EQ(caret.first, caret.second);
  ExpectBoxAndLogic("wabcz", caret.first, caret.first);
  EXPECT_EQ(changes_, 1);
}

TEST_F(SearchBoxTest, CtrlAThenTypingReplacesTheWholeText) {
  Typed("wabcdef");
  CtrlKey('A');
  ExpectBoxAndLogic("wabcdef", 0, 7);
  EXPECT_TRUE(box().WhollySelected());
  Type("wq");
  ExpectBoxAndLogic("wq", 2, 2);
  EXPECT_EQ(changes_, 2);
}

TEST_F(SearchBoxTest, TheClipboardKeysAndUndoEditAsTheBoxDoes) {
  Typed("waaaabc");
  ASSERT_EQ(state().CurrentIndex, 28);
  // Ctrl+C copies the selection and changes nothing.
  SendMessageW(edit(), EM_SETSEL, 4, 7);
  CtrlKey('C');
  EXPECT_EQ(Clipboard(), L"abc");
  ExpectBoxAndLogic("waaaabc", 4, 7);
  EXPECT_EQ(changes_, 0);
  // Ctrl+X cuts it, and the search follows the shorter text.
  CtrlKey('X');
  EXPECT_EQ(Clipboard(), L"abc");
  ExpectBoxAndLogic("waaa", 4, 4);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(state().CurrentIndex, 0);
  // Ctrl+Z undoes the cut, as the box's undo does.
  CtrlKey('Z');
  EXPECT_EQ(EditText(), "waaaabc");
  EXPECT_EQ(box().Text(), "waaaabc");
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(state().CurrentIndex, 28);
  // Ctrl+V puts the cut text in at the caret.
  SendMessageW(edit(), EM_SETSEL, 7, 7);
  CtrlKey('V');
  ExpectBoxAndLogic("waaaabcabc", 10, 10);
  EXPECT_EQ(changes_, 3);
}

// The box's context menu runs its commands inside WM_CONTEXTMENU; the logic learns their
// result when the menu has closed. Its access letters choose the items here: "Select &All",
// then "&Delete".
TEST_F(SearchBoxTest, TheContextMenusCommandsReachTheLogic) {
  Typed("waaaabc");
  SendMessageW(edit(), EM_SETSEL, 7, 7);
  const auto choose = [&](wchar_t letter) {
    RECT r;
    GetWindowRect(edit(), &r);
    PostMessageW(edit(), WM_CHAR, letter, 1);  // taken by the menu's own loop
    SendMessageW(edit(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit()),
                 MAKELPARAM(r.left + 5, r.top + 5));
    Pump();
  };
  choose(L'a');
  ExpectBoxAndLogic("waaaabc", 0, 7);
  EXPECT_EQ(changes_, 0);
  choose(L'd');
  ExpectBoxAndLogic("", 0, 0);
  EXPECT_EQ(changes_, 1);
}

TEST_F(SearchBoxTest, PasteTakesTheFirstLineAndTheLogicSearchesIt) {
  Typed("w");
  const std::string target = GeneratedHeadword(40);
  SetClipboard(platform::WideFromText(target) + L"\r\nsecond line");
  SendMessageW(edit(), WM_PASTE, 0, 0);
  Pump();
  EXPECT_EQ(box().Text(), "w" + target);
  EXPECT_EQ(EditText(), "w" + target);
  EXPECT_EQ(changes_, 1);

  // Pasted over the whole text, the headword is found.
  CtrlKey('A');
  changes_ = 0;
  SetClipboard(platform::WideFromText(target));
  SendMessageW(edit(), WM_PASTE, 0, 0);
  Pump();
  ExpectBoxAndLogic(target, static_cast<int>(target.size()), static_cast<int>(target.size()));
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(state().CurrentIndex, 40);
}

TEST_F(SearchBoxTest, ACharacterOutsideWindows1252IsHeldAndShownAsAQuestionMark) {
  Typed("wab");
  SendMessageW(edit(), WM_CHAR, 0x0416, 1);  // Cyrillic capital Zhe
  Pump();
  ExpectBoxAndLogic("wab?", 4, 4);
  EXPECT_EQ(changes_, 1);
}

// The navigation keys, with or without Shift and Ctrl held, reach the handlers and not the
// box: the handlers write the new headword, wholly selected.
TEST_F(SearchBoxTest, TheNavigationKeysReachTheHandlersWithModifiersHeld) {
  const struct {
    const char* what;
    int modifier;
    int key;
    int current;
  } cases[] = {
      {"Shift+PgDn", VK_SHIFT, VK_NEXT, 11},   {"Ctrl+Down", VK_CONTROL, VK_DOWN, 12},
      {"Shift+End", VK_SHIFT, VK_END, 99},     {"Shift+Up", VK_SHIFT, VK_UP, 98},
      {"Ctrl+PgUp", VK_CONTROL, VK_PRIOR, 87}, {"Shift+Home", VK_SHIFT, VK_HOME, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(c.modifier, true);
    Key(c.key);
    Hold(c.modifier, false);
    EXPECT_EQ(state().CurrentIndex, c.current);
    const std::string headword = GeneratedHeadword(c.current);
    ExpectBoxAndLogic(headword, 0, static_cast<int>(headword.size()));
  }
  // Esc empties the box through the handlers and types nothing.
  Key(VK_ESCAPE);
  SendMessageW(edit(), WM_CHAR, 0x1B, 1);
  Pump();
  ExpectBoxAndLogic("", 0, 0);
}

// The program's changes of the box are shown without coming back as the user's edit: each
// raises OnChange at most once, and the box shows the logic's text and selection.
TEST_F(SearchBoxTest, AProgramChangeOfTextOrSelectionRaisesNothingTwice) {
  Typed("wabcdef");
  const struct {
    const char* what;
    std::function<void()> change;
    std::string text;
    int anchor, caret, changes;
  } cases[] = {
      {"text", [&] { form().Edit1.SetText("wxy"); }, "wxy", 3, 3, 1},
      {"the same text", [&] { form().Edit1.SetText("wxy"); }, "wxy", 3, 3, 0},
      {"select all", [&] { form().Edit1.SelectAll(); }, "wxy", 0, 3, 0},
      {"empty text", [&] { form().Edit1.SetText(""); }, "", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    changes_ = 0;
    form().RunEvent(c.change);
    Pump();
    EXPECT_EQ(changes_, c.changes);
    ExpectBoxAndLogic(c.text, c.anchor, c.caret);
  }
}

}  // namespace
}  // namespace zelvora
