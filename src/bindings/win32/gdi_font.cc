/*
 * Creates and measures the windows' fonts, and supplies the screen's resolution and the colours
 * for labels. A GdiFont owns its font handle from construction to destruction, so it must outlive
 * the windows it is applied to.
 */
#include "bindings/win32/gdi_font.h"

#include <stdexcept>

#include "platform/win32/wide_text.h"

namespace zelvora {

// MulDiv rounds to the nearest pixel: a height of 11 at 120 DPI is 13.75, which is passed as -14.
GdiFont::GdiFont(const FontDeclaration& font, int dpi)
    : font_(CreateFontW(-MulDiv(font.height, dpi, 96), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                        FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        platform::WideFromText(font.name).c_str())) {
  if (font_ == nullptr) throw std::runtime_error("Cannot create the window's font");
}

GdiFont::~GdiFont() {
  DeleteObject(font_);
}

int GdiFont::LineHeight(HWND surface) const {
  HDC dc = GetDC(surface);
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(surface, dc);
  return metrics.tmHeight;
}

void GdiFont::ApplyTo(HWND window) const {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

LRESULT PaintOnFace(HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  // The system owns this brush, so nobody may delete it.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace zelvora
