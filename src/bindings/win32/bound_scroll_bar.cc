#include "bindings/win32/bound_controls.h"

namespace zelvora {

BoundScrollBar::BoundScrollBar(Binding& binding, ScrollBar& control, HWND hwnd)
    : SubclassedWindow(binding, &control, hwnd), control_(control) {
  ScrollBarChanged(control.Position(), control.Min(), control.Max());
  control_.set_observer(this);
}

BoundScrollBar::~BoundScrollBar() {
  control_.set_observer(nullptr);
}

void BoundScrollBar::ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) {
  MirrorScope mirror(binding_);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMin = min;
  info.nMax = max;
  info.nPos = position;
  SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
}

void BoundScrollBar::Scroll(int code) {
  if (binding_.mirroring > 0) return;
  binding_.Run([&] {
    switch (code) {
      case SB_LINEDOWN:
        control_.UserLineDown();
        break;
      case SB_LINEUP:
        control_.UserLineUp();
        break;
      case SB_PAGEDOWN:
        control_.UserPageDown();
        break;
      case SB_PAGEUP:
        control_.UserPageUp();
        break;
      case SB_TOP:
        control_.UserToTop();
        break;
      case SB_BOTTOM:
        control_.UserToBottom();
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(hwnd(), SB_CTL, &info);
        control_.UserThumbTo(info.nTrackPos);
        break;
      }
      default:
        break;  // SB_ENDSCROLL
    }
  });
}

}  // namespace zelvora
