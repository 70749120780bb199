// Where a bitmap button puts its glyph and its caption, from its Margin and Spacing settings.
#pragma once

namespace zelvora {

struct GlyphButtonPlaces {
  int glyph_left = 0;
  int caption_left = 0;
};

// A glyph left of the caption. `margin` is the distance from the button's left edge to the
// glyph, -1 centring glyph and caption together; `spacing` is the gap between glyph and
// caption, -1 centring the caption in the room right of the glyph.
GlyphButtonPlaces PlaceGlyphAndCaption(int button_width, int glyph_width, int caption_width,
                                       int margin, int spacing);

}  // namespace zelvora
