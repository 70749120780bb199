// An owner-drawn push button with a glyph left of its caption, both placed by the button's
// margin and spacing as the class library's bitmap button places them, instead of the system
// button's one centred caption.
#pragma once

#include "bindings/win32/win32_api.h"
#include "shell/glyph_button_layout.h"

namespace zelvora {

struct GlyphButtonLook {
  int margin = 0;  // see PlaceGlyphAndCaption
  int spacing = 0;
  int glyph_size = 0;  // the square glyph's side, in pixels
  HFONT font = nullptr;
  COLORREF caption_color = RGB(0, 0, 0);  // while the button is enabled
};

// Where the glyph and the caption of `button` go, with its caption measured in `look.font`.
GlyphButtonPlaces GlyphButtonPlacesOf(HWND button, const GlyphButtonLook& look);

// WM_DRAWITEM of the button: the push button's frame (pressed or not, with the default
// button's black outline when `is_default`), the check-mark glyph, the caption in its colour, and
// the focus rectangle (under the glyph).
void DrawGlyphButton(const DRAWITEMSTRUCT& item, const GlyphButtonLook& look, bool is_default);

}  // namespace zelvora
