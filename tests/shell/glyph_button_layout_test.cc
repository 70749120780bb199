#include "shell/glyph_button_layout.h"

#include <gtest/gtest.h>

namespace zelvora {
namespace {

TEST(GlyphButtonLayout, MarginAndSpacingPlaceGlyphAndCaption) {
  struct Case {
    const char* what;
    int width, glyph, caption, margin, spacing;
    int glyph_left, caption_left;
  };
  const Case cases[] = {
      // The About box's OK button: 77 wide, the glyph 2 from the edge, "OK" centred in the
      // 59 pixels right of the glyph.
      {"margin 2, centred caption", 77, 16, 17, 2, -1, 2, 2 + 16 + 21},
      {"odd room rounds the gap down", 78, 16, 17, 2, -1, 2, 2 + 16 + 21},
      {"fixed margin and spacing", 77, 16, 17, 5, 4, 5, 25},
      {"centred together with a fixed gap", 77, 16, 17, -1, 4, 20, 40},
      {"all centred, equal room", 77, 16, 17, -1, -1, 14, 44},
      {"no glyph: caption centred right of the margin", 77, 0, 17, 2, -1, 2, 2 + 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GlyphButtonPlaces p =
        PlaceGlyphAndCaption(c.width, c.glyph, c.caption, c.margin, c.spacing);
    EXPECT_EQ(p.glyph_left, c.glyph_left);
    EXPECT_EQ(p.caption_left, c.caption_left);
  }
}

}  // namespace
}  // namespace zelvora
