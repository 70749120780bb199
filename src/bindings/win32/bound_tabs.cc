#include "bindings/win32/bound_controls.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

BoundTabs::BoundTabs(Binding& binding, TabSet& control, HWND hwnd)
    : binding_(binding), control_(control), hwnd_(hwnd) {
  int index = 0;
  for (const std::string& caption : control.Tabs()) {
    std::wstring text = platform::WideFromText(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(hwnd_, TCM_INSERTITEMW, static_cast<WPARAM>(index++),
                 reinterpret_cast<LPARAM>(&item));
  }
  TabIndexChanged(control.TabIndex());
  control_.set_observer(this);
}

BoundTabs::~BoundTabs() {
  control_.set_observer(nullptr);
}

void BoundTabs::TabIndexChanged(int index) {
  MirrorScope mirror(binding_);
  SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

LRESULT BoundTabs::SelectionChanging() {
  const DWORD where = GetMessagePos();
  TCHITTESTINFO hit{};
  hit.pt = {static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  ScreenToClient(hwnd_, &hit.pt);
  const int tab =
      static_cast<int>(SendMessageW(hwnd_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (tab >= 0) binding_.Run([&] { control_.UserClickTab(tab); });
  return TRUE;
}

bool BoundTabs::AccessLetter(wchar_t letter) {
  if (letter > 0x7F) return false;  // access letters are ASCII
  const char c = static_cast<char>(letter);
  if (control_.TabWithAccessLetter(c) < 0) return false;
  binding_.Run([&] { control_.UserAccessLetter(c); });
  return true;
}

}  // namespace zelvora
