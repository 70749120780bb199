#include "bindings/win32/bound_controls.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

constexpr wchar_t kCtrlC = 0x03;
constexpr wchar_t kCtrlV = 0x16;

}  // namespace

BoundEdit::BoundEdit(Binding& binding, EditBox& control, HWND hwnd)
    : SubclassedWindow(binding, &control, hwnd), control_(control) {
  control_.set_observer(this);
}

BoundEdit::~BoundEdit() {
  control_.set_observer(nullptr);
}

void BoundEdit::TextChanged(const std::string& text) {
  // The box's EN_CHANGE that this raises is not the user's: the logic learns of typing from
  // the keys themselves.
  MirrorScope mirror(binding_);
  SetWindowTextW(hwnd(), platform::WideFromText(text).c_str());
}

void BoundEdit::SelectionChanged(int start, int length) {
  MirrorScope mirror(binding_);
  // The caret stands at the second end.
  SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void BoundEdit::TypeCharacter(wchar_t character) {
  const std::string typed = platform::TextFromWide(std::wstring_view(&character, 1));
  for (char c : typed) binding_.Run([&] { control_.UserTypeCharacter(c); });
}

void BoundEdit::Paste() {
  if (!OpenClipboard(hwnd())) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // A single-line box takes the first line.
  text = text.substr(0, text.find_first_of(L"\r\n"));
  for (wchar_t c : text) TypeCharacter(c);
}

LRESULT BoundEdit::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Every key but Tab reaches the box, Esc and Enter included; Tab walks the tab order.
      const LRESULT code = Default(message, wparam, lparam);
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg != nullptr && msg->wParam == VK_TAB) return code;
      return code | DLGC_WANTALLKEYS;
    }
    case WM_KEYDOWN:
      binding_.Run([&] { control_.UserKeyDown(static_cast<int>(wparam)); });
      return 0;
    case WM_KEYUP:
      binding_.Run([&] { control_.UserKeyUp(static_cast<int>(wparam)); });
      return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Alt and F10 reach the key handlers too; the menu bar then takes them as usual.
      binding_.Run([&] {
        if (message == WM_SYSKEYDOWN) {
          control_.UserKeyDown(static_cast<int>(wparam));
        } else {
          control_.UserKeyUp(static_cast<int>(wparam));
        }
      });
      return Default(message, wparam, lparam);
    case WM_CHAR: {
      const auto character = static_cast<wchar_t>(wparam);
      if (character == kCtrlC) return Default(message, wparam, lparam);  // copy
      if (character == kCtrlV) {
        Paste();
      } else if (character >= 0x20 && character != 0x7F) {
        TypeCharacter(character);
      }
      return 0;  // control characters type nothing, and Esc does not beep
    }
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      return 0;  // the logic keeps the text: no change of it behind the logic's back
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      binding_.Run([&] { control_.UserClick(); });
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

}  // namespace zelvora
