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

TEST(ComputeLayout, AScaledDisplayScalesTheDeclaredPixelsAsTheFontsScaleU) {
  EXPECT_EQ(ComputeLayout(16, 1.0).translation_list, ComputeLayout(16).translation_list);
  const struct {
    double scale;
    int u;
  } displays[] = {{1.0, 16}, {1.25, 20}, {1.5, 24}, {2.0, 32}, {1.5, 25}};
  for (const auto& d : displays) {
    SCOPED_TRACE("scale " + std::to_string(d.scale) + ", u " + std::to_string(d.u));
    const MainLayout l = ComputeLayout(d.u, d.scale);
    const auto px = [&](int declared) { return static_cast<int>(declared * d.scale + 0.5); };
    EXPECT_EQ(l.window_width, 30 * d.u + px(116));
    EXPECT_EQ(l.window_height, 13 * d.u + px(132));
    EXPECT_GE(l.scroll_top, l.headword_list.top + 1);
    EXPECT_LE(l.scroll_top + l.scroll_height, l.headword_list.top + l.headword_list.height - 1);
    EXPECT_EQ(l.edit_left + l.edit_width, l.scroll_left + px(kScrollBarWidth));
  }
}

TEST(ComputeLayout, WhereTheFontGrowsAsTheDisplayTheWholeWindowScales) {
  // u grows with the display's resolution: the layout is then the 96-DPI one, enlarged, so that
  // the frame, caption and menu bar (which the system scales too) leave the same room.
  const MainLayout base = ComputeLayout(16);
  for (const double scale : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    const MainLayout l = ComputeLayout(static_cast<int>(16 * scale), scale);
    const auto near = [scale](int scaled, int at96) { EXPECT_NEAR(scaled, at96 * scale, 1.0); };
    near(l.window_width, base.window_width);
    near(l.window_height, base.window_height);
    near(l.translation_list.top + l.translation_list.height,
         base.translation_list.top + base.translation_list.height);
    near(l.headword_list.top + l.headword_list.height,
         base.headword_list.top + base.headword_list.height);
    near(l.translation_list.left, base.translation_list.left);
    near(l.scroll_left, base.scroll_left);
  }
}

}  // namespace
}  // namespace zelvora
