#include "shell/glyph_button_layout.h"

namespace zelvora {

GlyphButtonPlaces PlaceGlyphAndCaption(int button_width, int glyph_width, int caption_width,
                                       int margin, int spacing) {
  const int room = button_width - glyph_width - caption_width;
  if (margin < 0 && spacing < 0) {
    // Equal room before the glyph, between the two and after the caption.
    margin = spacing = room / 3;
  } else if (margin < 0) {
    margin = (room - spacing) / 2;  // glyph, gap and caption centred together
  } else if (spacing < 0) {
    spacing = (room - margin) / 2;  // the caption centred in the room right of the glyph
  }
  return {margin, margin + glyph_width + spacing};
}

}  // namespace zelvora
