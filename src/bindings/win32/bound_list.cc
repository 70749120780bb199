#include "bindings/win32/bound_controls.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

BoundList::BoundList(Binding& binding, ListBox& control, HWND hwnd)
    : SubclassedWindow(binding, &control, hwnd), control_(control) {
  control_.set_observer(this);
}

BoundList::~BoundList() {
  control_.set_observer(nullptr);
}

void BoundList::ItemsCleared() {
  MirrorScope mirror(binding_);
  SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
}

void BoundList::ItemAdded(std::string_view text) {
  MirrorScope mirror(binding_);
  SendMessageW(hwnd(), LB_ADDSTRING, 0,
               reinterpret_cast<LPARAM>(platform::WideFromText(text).c_str()));
}

void BoundList::ItemIndexChanged(int row) {
  MirrorScope mirror(binding_);
  // -1 explicitly for no row: a row the list lacks would keep the old selection.
  SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void BoundList::SelectionChangedByKeyboard() {
  if (binding_.mirroring > 0) return;
  const int row = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
  if (row == LB_ERR) return;
  binding_.Run([&] { control_.UserSelect(row); });
}

LRESULT BoundList::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The row under the mouse; a press below the rows gives the list the focus only.
      const LRESULT hit = SendMessageW(hwnd(), LB_ITEMFROMPOINT, 0, lparam);
      const int count = static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0));
      const int row = HIWORD(hit) == 0 && LOWORD(hit) < count ? LOWORD(hit) : -1;
      binding_.Run([&] { control_.UserClick(row); });
      return 0;
    }
    case WM_KEYDOWN: {
      const int key = static_cast<int>(wparam);
      if (!ListBox::IsNavigationKey(key)) break;
      RECT client;
      GetClientRect(hwnd(), &client);
      const auto row = static_cast<int>(SendMessageW(hwnd(), LB_GETITEMHEIGHT, 0, 0));
      const int visible = row > 0 ? (client.bottom - client.top) / row : 1;
      binding_.Run([&] { control_.UserNavigationKey(key, visible); });
      return 0;
    }
    case WM_MOUSEWHEEL:
      if (!wheel_.Turn(binding_, control_, GET_WHEEL_DELTA_WPARAM(wparam), SystemWheelLines())) {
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

}  // namespace zelvora
