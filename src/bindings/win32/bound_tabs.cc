#include "bindings/common/tab_strip_layout.h"
#include "bindings/win32/bound_controls.h"
#include "bindings/win32/gdi_font.h"
#include "bindings/win32/window_class.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

constexpr wchar_t kTabStripClass[] = L"TTabSet";

// `LineTo` leaves out its end point, so callers pass one past the last pixel. The stock DC pen
// takes its colour per call, which leaves no pen to create or delete.
void Line(HDC dc, int color, int x0, int y0, int x1, int y1) {
  HGDIOBJ old = SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, GetSysColor(color));
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
}

// `FillRect` excludes the right and bottom edges, so exactly `width` by `height` pixels are
// filled. The system owns the brush; it must not be deleted.
void Fill(HDC dc, const Bounds& b, int color) {
  const RECT rect{b.left, b.top, b.left + b.width, b.top + b.height};
  FillRect(dc, &rect, GetSysColorBrush(color));
}

// A tab open at the top: the light left side, the shadowed right side and bottom, with the
// bottom corners cut as the classic 3-D tabs have them.
void DrawTabOutline(HDC dc, const Bounds& b) {
  const int right = b.left + b.width;  // one past the last column
  const int bottom = b.top + b.height;
  // For a tab at 0,0 of 10 by 20 pixels, this covers rows 0 to 18 of column 0; the dark bottom
  // line covers columns 2 to 8 of row 19, which leaves the corner pixels at columns 0, 1 and 9 in
  // the face colour.
  Line(dc, COLOR_BTNHIGHLIGHT, b.left, b.top, b.left, bottom - 1);
  Line(dc, COLOR_BTNSHADOW, b.left + 1, bottom - 2, right - 2, bottom - 2);
  Line(dc, COLOR_3DDKSHADOW, b.left + 2, bottom - 1, right - 1, bottom - 1);
  Line(dc, COLOR_BTNSHADOW, right - 2, b.top, right - 2, bottom - 2);
  Line(dc, COLOR_3DDKSHADOW, right - 1, b.top, right - 1, bottom - 1);
}

}  // namespace

const wchar_t* TabStripClass() {
  // The static's initialiser runs once, on the first call; if it threw, the next call would try
  // again.
  static const bool registered = [] {
    RegisterFormClass(kTabStripClass, nullptr, "tab strip");
    return true;
  }();
  (void)registered;
  return kTabStripClass;
}

BoundTabs::BoundTabs(FormView& view, TabSet& control, HWND hwnd)
    : SubclassedWindow(view, nullptr, hwnd), control_(control), scale_(ScreenDpi() / 96.0) {
  for (const std::string& caption : control.Tabs()) {
    captions_.push_back(platform::WideFromText(caption));
  }
  facts_ = std::make_unique<TabSetFacts>(view, control, *this);
  accessibility_ = std::make_unique<TabStripAccessibility>(hwnd, *facts_);
  control_.set_observer(this);
}

BoundTabs::~BoundTabs() {
  control_.set_observer(nullptr);
  accessibility_.reset();
}

// The index is ignored because `Paint` asks the control for it. The whole strip is redrawn, since
// both the old and the new tab change.
void BoundTabs::TabIndexChanged(int) {
  InvalidateRect(hwnd(), nullptr, FALSE);
}

TabStripPlaces BoundTabs::Places() const {
  HDC dc = GetDC(hwnd());
  HGDIOBJ old = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  std::vector<int> widths;
  for (const std::wstring& caption : captions_) {
    RECT extent{};
    // `DT_CALCRECT` measures without drawing, and leaves the "&" out of the width as the later
    // drawing does.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_SINGLELINE | DT_CALCRECT);
    widths.push_back(extent.right - extent.left);
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd(), dc);
  RECT client;
  GetClientRect(hwnd(), &client);
  return PlaceTabs(widths, metrics.tmHeight, client.bottom, control_.TabIndex(), scale_);
}

void BoundTabs::Paint(HDC dc) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const TabStripPlaces places = Places();
  // The edge of the area above: shadow, then the dark shadow as its outer line.
  for (int y = 0; y < places.edge_height; ++y) {
    Line(dc, y + 1 < places.edge_height ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, 0, y, client.right,
         y);
  }
  HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const int selected = control_.TabIndex();
  const int count = static_cast<int>(places.tabs.size());
  // The selected tab last: it lies over its neighbours and over the edge line.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count; ++i) {
      // Pass 0 skips the selected tab and pass 1 skips the others. With index 1 of three tabs the
      // order is 0, 2, 1.
      if ((i == selected) != (pass == 1)) continue;
      const TabPlace& place = places.tabs[i];
      Fill(dc, place.tab, COLOR_BTNFACE);
      DrawTabOutline(dc, place.tab);
      RECT caption{place.caption.left, place.caption.top, place.caption.left + place.caption.width,
                   place.caption.top + place.caption.height};
      DrawTextW(dc, captions_[i].c_str(), static_cast<int>(captions_[i].size()), &caption,
                DT_SINGLELINE | DT_NOCLIP);
    }
  }
  SelectObject(dc, old_font);
}

LRESULT BoundTabs::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      // Drawn aside and copied whole, so that a repaint does not flicker.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd(), &paint);
      RECT client;
      GetClientRect(hwnd(), &client);
      HDC aside = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      HGDIOBJ old = SelectObject(aside, bitmap);
      Paint(aside);
      BitBlt(dc, 0, 0, client.right, client.bottom, aside, 0, 0, SRCCOPY);
      SelectObject(aside, old);
      DeleteObject(bitmap);
      DeleteDC(aside);
      EndPaint(hwnd(), &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      if (LOWORD(lparam) != 0) InvalidateRect(hwnd(), nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_GETOBJECT:
      if (const LRESULT answer = accessibility_->Answer(wparam, lparam); answer != 0) return answer;
      return Default(message, wparam, lparam);
    case WM_LBUTTONDOWN: {
      // The press chooses, as on the system's tab control; the strip takes no focus.
      const int x = static_cast<short>(LOWORD(lparam));
      const int y = static_cast<short>(HIWORD(lparam));
      const int tab = TabAt(Places(), control_.TabIndex(), x, y);
      if (tab >= 0) view_.TabClick(tab);
      return 0;
    }
    default:
      return Default(message, wparam, lparam);
  }
}

}  // namespace zelvora
