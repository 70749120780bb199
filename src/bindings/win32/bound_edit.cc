#include "bindings/win32/bound_controls.h"
#include "browser/controls/virtual_keys.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

constexpr wchar_t kCtrlA = 0x01;
constexpr wchar_t kEscapeCharacter = 0x1B;

// Messages after which the box may hold another text or selection of the user's making: the
// keys, the mouse, the clipboard and undo (also from the box's context menu, which runs its
// commands inside WM_CONTEXTMENU), and a selection or text set by someone else.
bool MayEdit(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CONTEXTMENU:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case WM_SETTEXT:
      return true;
    default:
      return false;
  }
}

}  // namespace

BoundEdit::BoundEdit(FormView& view, EditBox& control, HWND hwnd)
    : SubclassedWindow(view, &control, hwnd), control_(control) {
  control_.set_observer(this);
}

BoundEdit::~BoundEdit() {
  control_.set_observer(nullptr);
}

void BoundEdit::TextChanged(const std::string& text) {
  // The EN_CHANGE that this raises is the program's own, not the user's.
  MirrorScope mirror(view_.binding());
  SetWindowTextW(hwnd(), platform::WideFromText(text).c_str());
}

void BoundEdit::SelectionChanged(int anchor, int caret) {
  MirrorScope mirror(view_.binding());
  // EM_SETSEL leaves the caret at its second end.
  SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
}

int BoundEdit::CaretOf(int start, int end) const {
  if (start == end) return end;
  // EM_GETSEL gives the ends in order; the caret shows which one moves. Without the focus the
  // box has no caret, and a selection that the logic holds keeps its direction.
  if (start == control_.SelStart() && end == control_.SelStart() + control_.SelLength()) {
    return control_.CaretPosition();
  }
  POINT caret{};
  if (GetFocus() != hwnd() || !GetCaretPos(&caret)) return end;
  const LRESULT at_start = SendMessageW(hwnd(), EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
  return at_start != -1 && static_cast<short>(LOWORD(at_start)) == caret.x ? start : end;
}

void BoundEdit::LearnUserEdit() {
  const std::wstring shown = WideWindowText(hwnd());
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const int caret = CaretOf(static_cast<int>(start), static_cast<int>(end));
  const int anchor =
      caret == static_cast<int>(start) ? static_cast<int>(end) : static_cast<int>(start);
  // wchar_t is a UTF-16 unit on Windows.
  view_.EditChanged(
      std::u16string_view(reinterpret_cast<const char16_t*>(shown.data()), shown.size()), anchor,
      caret);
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
    case WM_SYSKEYDOWN: {
      // OnKeyDown first, with the text as it was; then the box handles the key as usual,
      // except for the navigation keys that only the handlers act on.
      const bool left_to_the_handlers = view_.EditKeyDown(static_cast<int>(wparam));
      if (message == WM_KEYDOWN && left_to_the_handlers) return 0;
      break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Alt and F10 reach the key handlers too; the menu bar then takes them as usual.
      LearnUserEdit();
      view_.EditKeyUp(static_cast<int>(wparam));
      return Default(message, wparam, lparam);
    case WM_CHAR:
      if (static_cast<wchar_t>(wparam) == kEscapeCharacter) return 0;  // the box would beep
      if (static_cast<wchar_t>(wparam) == kCtrlA) {
        // Select all, as the edit box of later Windows versions does and Wine's does not.
        SendMessageW(hwnd(), EM_SETSEL, 0, -1);
        return 0;
      }
      break;
    default:
      break;
  }
  const LRESULT result = Default(message, wparam, lparam);
  // A move without the button pressed selects nothing.
  if (MayEdit(message) && (message != WM_MOUSEMOVE || (wparam & MK_LBUTTON) != 0)) {
    LearnUserEdit();
  }
  return result;
}

}  // namespace zelvora
