// The drawing resources of the binding's windows: fonts deleted with their owner, the screen's
// resolution, and the face colour that labels are drawn on.
#pragma once

#include <string>

#include "bindings/win32/win32_api.h"
#include "browser/controls/font.h"

namespace zelvora {

class GdiFont {
 public:
  // The declared font, its character height (a declared height of -pixels at 96 DPI) scaled
  // to `dpi`.
  GdiFont(const FontDeclaration& font, int dpi);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT handle() const { return font_; }
  // tmHeight with this font selected on `surface`'s drawing surface (the screen's when null):
  // the full line height, internal leading included.
  int LineHeight(HWND surface = nullptr) const;
  // Sets this font on a window (WM_SETFONT).
  void ApplyTo(HWND window) const;

 private:
  HFONT font_;
};

// The screen's pixels per inch, vertically: 96 unless the system's scaling says otherwise and
// the program declared itself DPI-aware.
int ScreenDpi();

// The answer to WM_CTLCOLORSTATIC: labels and frames drawn on the window's button face.
LRESULT PaintOnFace(HDC dc);

}  // namespace zelvora
