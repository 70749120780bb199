// The layout rule: the figures for u = 16 and u = 20, and the relations between the controls
// that the formulas are meant to keep for every u.
#include <gtest/gtest.h>

#include "browser/form/layout.h"

namespace zelvora {
namespace {

TEST(ComputeLayout, AtSixteenGivesTheDeclaredWindow) {
  const MainLayout l = ComputeLayout(16);
  EXPECT_EQ(l.window_width, 596);
  EXPECT_EQ(l.window_height, 340);
  EXPECT_EQ(l.edit_left, 24);
  EXPECT_EQ(l.edit_top, 24);
  EXPECT_EQ(l.edit_width, 176);
  EXPECT_EQ(l.headword_list, (Bounds{24, 60, 161, 196}));
  EXPECT_EQ(l.scroll_left, 184);
  EXPECT_EQ(l.scroll_top, 61);
  EXPECT_EQ(l.scroll_height, 194);
  EXPECT_EQ(l.translation_list, (Bounds{220, 24, 352, 228}));
}

TEST(ComputeLayout, AtTwentyGrowsWithTheFont) {
  const MainLayout l = ComputeLayout(20);
  EXPECT_EQ(l.window_width, 716);
  EXPECT_EQ(l.window_height, 392);
  EXPECT_EQ(l.headword_list.height, 244);
  EXPECT_EQ(l.translation_list.left, 252);
}

TEST(ComputeLayout, KeepsTheControlsAlignedForEveryUnit) {
  for (int u = 8; u <= 48; ++u) {
    SCOPED_TRACE("u = " + std::to_string(u));
    const MainLayout l = ComputeLayout(u);
    const Bounds& list = l.headword_list;
    EXPECT_EQ(list.height, 12 * u + 4);     // twelve rows and the frame
    EXPECT_EQ(l.scroll_top, list.top + 1);  // one pixel inside at the top
    EXPECT_EQ(l.scroll_top + l.scroll_height, list.top + list.height - 1);  // and at the bottom
    EXPECT_EQ(l.scroll_left, list.left + list.width - 1);  // over the list's right border
    EXPECT_EQ(l.edit_left + l.edit_width, l.scroll_left + kScrollBarWidth);
    EXPECT_EQ(l.edit_top, l.translation_list.top);
    EXPECT_EQ(l.translation_list.left - (l.scroll_left + kScrollBarWidth), 20);
  }
}

}  // namespace
}  // namespace zelvora
