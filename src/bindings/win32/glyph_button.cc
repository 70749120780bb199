/*
 * Measures and paints a push button that shows a check mark beside its caption. The position query
 * and the painting share one placement helper, so both arrive at the same places for the same
 * caption, width and look. Painting runs from back to front, each step covering the one before:
 * outline, frame, focus rectangle, glyph, caption.
 */
#include "bindings/win32/glyph_button.h"

#include <string>

namespace zelvora {

namespace {

int CaptionWidth(HDC dc, const std::wstring& caption, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  SelectObject(dc, old);
  return size.cx;
}

GlyphButtonPlaces Places(HDC dc, HWND button, const GlyphButtonLook& look) {
  RECT client;
  GetClientRect(button, &client);
  return PlaceGlyphAndCaption(client.right - client.left, look.glyph_size,
                              CaptionWidth(dc, WideWindowText(button), look.font), look.margin,
                              look.spacing);
}

// The OK glyph: a green check mark filling the glyph's square, its left end on the square's
// left edge, drawn at `left`, `top`.
void DrawCheckMark(HDC dc, int left, int top, int size, bool enabled) {
  // On a 16-unit grid.
  constexpr POINT kShape[] = {{0, 8}, {2, 6}, {6, 10}, {13, 2}, {15, 4}, {6, 14}};
  POINT points[std::size(kShape)];
  for (size_t i = 0; i < std::size(kShape); ++i) {
    // Grid units 0 to 15 map onto pixels 0 to size - 1, so the mark stays inside its square: at
    // size 31, x = 13 becomes 13 * 30 / 15 = 26.
    points[i] = {left + MulDiv(kShape[i].x, size - 1, 15), top + MulDiv(kShape[i].y, size - 1, 15)};
  }
  const COLORREF fill = enabled ? RGB(0, 160, 0) : GetSysColor(COLOR_GRAYTEXT);
  const COLORREF edge = enabled ? RGB(0, 96, 0) : GetSysColor(COLOR_GRAYTEXT);
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, edge);
  const HGDIOBJ old_brush = SelectObject(dc, brush);
  const HGDIOBJ old_pen = SelectObject(dc, pen);
  Polygon(dc, points, static_cast<int>(std::size(points)));
  // The old pen and brush go back first, since a GDI object must not be deleted while a device
  // context still has it selected.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace

GlyphButtonPlaces GlyphButtonPlacesOf(HWND button, const GlyphButtonLook& look) {
  HDC dc = GetDC(button);
  const GlyphButtonPlaces places = Places(dc, button, look);
  ReleaseDC(button, dc);
  return places;
}

void DrawGlyphButton(const DRAWITEMSTRUCT& item, const GlyphButtonLook& look, bool is_default) {
  HDC dc = item.hDC;
  RECT frame = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  if (is_default) {
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Only the frame shrinks, to leave the outline visible; glyph and caption are placed from
    // item.rcItem and stay put when the default state changes.
    InflateRect(&frame, -1, -1);
  }
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  // The focus rectangle under the glyph, which reaches into the frame's inside.
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = frame;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }

  // A pressed button's face moves one pixel right and down.
  const int shift = pressed ? 1 : 0;
  const GlyphButtonPlaces places = Places(dc, item.hwndItem, look);
  const int height = item.rcItem.bottom - item.rcItem.top;
  // The glyph is centred vertically: a height of 25 and a glyph of 16 leave (25 - 16) / 2 = 4
  // pixels above it.
  DrawCheckMark(dc, item.rcItem.left + places.glyph_left + shift,
                item.rcItem.top + (height - look.glyph_size) / 2 + shift, look.glyph_size, enabled);

  const std::wstring caption = WideWindowText(item.hwndItem);
  RECT text = item.rcItem;
  text.left += places.caption_left;
  // Both edges move, so the vertically centred text shifts by the full pixel; moving the top alone
  // would shift it by half.
  OffsetRect(&text, shift, shift);
  // Measuring the caption put the previous font back, so the look's font is selected again here.
  const HGDIOBJ old_font = SelectObject(dc, look.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? look.caption_color : GetSysColor(COLOR_GRAYTEXT));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old_font);
}

}  // namespace zelvora
