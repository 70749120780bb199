#include <utility>

#include "bindings/win32/bound_controls.h"

namespace zelvora {

BoundScrollBar::BoundScrollBar(FormView& view, ScrollBar& control, HWND hwnd)
    : SubclassedWindow(view, &control, hwnd), control_(control) {
  ScrollBarChanged(control.Position(), control.Min(), control.Max());
  control_.set_observer(this);
}

BoundScrollBar::~BoundScrollBar() {
  control_.set_observer(nullptr);
}

void BoundScrollBar::ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) {
  MirrorScope mirror(view_.binding());
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  info.nMin = min;
  info.nMax = max;
  info.nPos = position;
  SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
}

void BoundScrollBar::Scroll(int code) {
  static constexpr std::pair<int, ScrollRequest> kRequests[] = {
      {SB_LINEDOWN, ScrollRequest::kLineDown}, {SB_LINEUP, ScrollRequest::kLineUp},
      {SB_PAGEDOWN, ScrollRequest::kPageDown}, {SB_PAGEUP, ScrollRequest::kPageUp},
      {SB_TOP, ScrollRequest::kToTop},         {SB_BOTTOM, ScrollRequest::kToBottom},
  };
  for (const auto& [bar_code, request] : kRequests) {
    if (bar_code == code) return view_.Scroll(request);
  }
  if (code != SB_THUMBTRACK && code != SB_THUMBPOSITION) return;  // SB_ENDSCROLL
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(hwnd(), SB_CTL, &info);
  // The release at the end of a drag repeats the last place the thumb was tracked to: no move
  // of the user's, which would give the bar the focus again.
  if (code == SB_THUMBPOSITION && info.nTrackPos == control_.Position()) return;
  view_.Scroll(ScrollRequest::kThumbTo, info.nTrackPos);
}

int SystemWheelLines() {
  UINT setting = kWheelLinesPerNotch;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &setting, 0);
  return setting == WHEEL_PAGESCROLL ? -1 : static_cast<int>(setting);
}

LRESULT BoundScrollBar::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The control takes the focus for its press and tracks the mouse until the release. The
      // moves it reports are the logic's user actions, which give the focus themselves (to the
      // bar, then back to the search box once the list has moved): the control's own focus is
      // no user's move, and the logic's focus is shown again once the press is over.
      focus_is_the_controls_ = true;
      const LRESULT result = Default(message, wparam, lparam);
      focus_is_the_controls_ = false;
      view_.ReturnFocus();
      return result;
    }
    case WM_MOUSEWHEEL:
      view_.Wheel(control_, GET_WHEEL_DELTA_WPARAM(wparam), SystemWheelLines());
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

}  // namespace zelvora
