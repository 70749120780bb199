#include "bindings/win32/bound_controls.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

BoundList::BoundList(FormView& view, ListBox& control, HWND hwnd)
    : SubclassedWindow(view, &control, hwnd), control_(control) {
  control_.set_observer(this);
}

BoundList::~BoundList() {
  control_.set_observer(nullptr);
}

void BoundList::ItemsCleared() {
  MirrorScope mirror(view_.binding());
  SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
}

void BoundList::ItemAdded(std::string_view text) {
  MirrorScope mirror(view_.binding());
  SendMessageW(hwnd(), LB_ADDSTRING, 0,
               reinterpret_cast<LPARAM>(platform::WideFromText(text).c_str()));
}

void BoundList::ItemIndexChanged(int row) {
  MirrorScope mirror(view_.binding());
  // -1 explicitly for no row: a row the list lacks would keep the old selection.
  SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void BoundList::SelectionChangedByKeyboard() {
  if (view_.binding().mirroring > 0) return;
  const int row = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
  if (row == LB_ERR) return;
  view_.binding().Run([&] { control_.UserSelect(row); });
}

LRESULT BoundList::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The row under the mouse; a press below the rows gives the list the focus only.
      view_.ListClick(control_, RowAt(lparam));
      return 0;
    }
    case WM_KEYDOWN: {
      RECT client;
      GetClientRect(hwnd(), &client);
      if (!view_.ListKeyDown(control_, static_cast<int>(wparam), GetKeyState(VK_CONTROL) < 0,
                             client.bottom - client.top)) {
        break;
      }
      return 0;
    }
    case WM_CONTEXTMENU:
      return ContextMenu(wparam, lparam);
    case WM_MOUSEWHEEL:
      if (!view_.Wheel(control_, GET_WHEEL_DELTA_WPARAM(wparam), SystemWheelLines())) {
        break;  // the translation list scrolls as its own
      }
      return 0;
    case WM_CHAR:
      return 0;  // no type-to-find: a letter selects nothing
    default:
      break;
  }
  return Default(message, wparam, lparam);
}

int BoundList::RowAt(LPARAM client_point) const {
  const LRESULT hit = SendMessageW(hwnd(), LB_ITEMFROMPOINT, 0, client_point);
  const int count = static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0));
  return HIWORD(hit) == 0 && LOWORD(hit) < count ? LOWORD(hit) : -1;
}

LRESULT BoundList::ContextMenu(WPARAM wparam, LPARAM lparam) {
  popup_at_ = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  int row = -1;
  if (popup_at_.x == -1 && popup_at_.y == -1) {
    // The menu key or Shift+F10: over the selected row, at the list's top-left corner.
    row = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
    RECT frame;
    GetWindowRect(hwnd(), &frame);
    popup_at_ = {frame.left, frame.top};
  } else {
    POINT client = popup_at_;
    ScreenToClient(hwnd(), &client);
    row = RowAt(MAKELPARAM(client.x, client.y));
  }
  if (view_.ContextMenu(control_, row)) return 0;
  return Default(WM_CONTEXTMENU, wparam, lparam);
}

}  // namespace zelvora
