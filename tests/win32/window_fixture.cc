/*
 * Puts a Win32 window on temporary dictionaries and drives it with messages from the test itself.
 * The constructor prepares the folder and Open builds the window; the readers and input methods
 * that go through w() need Open to have run. Input is sent straight to the window procedures, and
 * each input method ends by emptying the message queue, so what the window posted to itself is
 * handled before the test looks at the controls.
 */
#include "window_fixture.h"

#include "dictionary/dictionary_writer.h"
#include "modal_boxes.h"
#include "platform/win32/wide_text.h"
#include "support/dictionary_fixture.h"

namespace zelvora::testing {

WindowFixture::WindowFixture(int english_german, int german_english) {
  // A count of zero or less writes no file, so a test can open the window with that dictionary
  // absent.
  if (english_german > 0) {
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(english_german));
  }
  if (german_english > 0) {
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(german_english));
  }
  folder_ = std::make_unique<CurrentFolder>(dir_.path());
}

WindowFixture::~WindowFixture() {
  // The messages left by the window's end are handled while folder_ still stands; dir_, declared
  // first, is destroyed after the other members.
  window_.reset();
  Pump();
  folder_.reset();
}

std::vector<SeenBox> WindowFixture::Open() {
  std::vector<SeenBox> seen = RunClosingBoxes([&] {
    // Without this reset the assignment below would build the new window while the old one still
    // existed.
    window_.reset();
    window_ = std::make_unique<TForm1>(settings_file_.value_or(SettingsPath()));
    window_->form().Open();
  });
  Pump();
  return seen;
}

std::vector<std::string> WindowFixture::Rows(HWND list) {
  std::vector<std::string> rows;
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes: a row of 5 characters
    // needs room for 6 and is then cut back to 5.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    rows.push_back(platform::TextFromWide(text));
  }
  return rows;
}

int WindowFixture::SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
}

std::string WindowFixture::EditText() {
  return WindowText(w().Edit1->hwnd());
}

std::pair<int, int> WindowFixture::EditSelection() {
  DWORD start = 0, end = 0;
  SendMessageW(w().Edit1->hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

SCROLLINFO WindowFixture::ScrollInfo() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(w().ScrollBar1->hwnd(), SB_CTL, &info);
  return info;
}

int WindowFixture::TabIndex() {
  const TabStripPlaces places = w().Tabs->Places();
  const Picture strip(w().TabSet1);
  int raised = -1;
  for (std::size_t i = 0; i < places.tabs.size(); ++i) {
    const Bounds& caption = places.tabs[i].caption;
    // Samples the strip's top pixel row at the caption's middle: left 10 and width 41 give column
    // 30.
    if (strip.At(caption.left + caption.width / 2, 0) == GetSysColor(COLOR_BTNFACE)) {
      EXPECT_EQ(raised, -1) << "two tabs drawn raised";
      raised = static_cast<int>(i);
    }
  }
  return raised;
}

bool WindowFixture::Checked(const MenuItem& item) {
  return (GetMenuState(w().Direction, Command(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

RECT WindowFixture::ChildRect(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Screen coordinates become the parent's client coordinates; the 2 converts the rectangle's two
  // corners together.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void WindowFixture::Key(int virtual_key) {
  // Taken once, so the release reaches the same window even if the press moves the focus.
  HWND target = GetFocus();
  SendMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtual_key), 1);
  SendMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtual_key), 0xC0000001);
  Pump();
}

void WindowFixture::Type(const std::string& text) {
  for (wchar_t c : platform::WideFromText(text)) {
    HWND target = GetFocus();
    const SHORT scan = VkKeyScanW(c);
    // The low byte is the key and the high byte its shift state: 0x0141 for a shifted A gives
    // 0x41. WM_CHAR is sent separately below because sent messages never pass through
    // TranslateMessage.
    const WPARAM key = scan == -1 ? 0xDF : static_cast<WPARAM>(LOBYTE(scan));
    SendMessageW(target, WM_KEYDOWN, key, 1);
    SendMessageW(target, WM_CHAR, static_cast<WPARAM>(c), 1);
    SendMessageW(target, WM_KEYUP, key, 0xC0000001);
  }
  Pump();
}

void WindowFixture::ClickAt(HWND window, int x, int y) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  Pump();
}

void WindowFixture::ClickRow(HWND list, int row) {
  RECT rect{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  ClickAt(list, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void WindowFixture::ScrollBy(int code) {
  SendMessageW(w().hwnd(), WM_VSCROLL, MAKEWPARAM(code, 0),
               reinterpret_cast<LPARAM>(w().ScrollBar1->hwnd()));
  SendMessageW(w().hwnd(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0),
               reinterpret_cast<LPARAM>(w().ScrollBar1->hwnd()));
  Pump();
}

void WindowFixture::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zelvora::testing
