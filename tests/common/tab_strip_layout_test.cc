// Where a painted tab strip puts its tabs: side by side from the left, hanging from the edge
// line, the selected one raised through the line and lying over its neighbours.
#include "bindings/common/tab_strip_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvora {
namespace {

TEST(TabStripLayout, TabsHangSideBySideAndTheSelectedOneIsRaised) {
  const struct {
    const char* name;
    std::vector<int> captions;
    int caption_height, strip_height, selected;
    double scale;
  } cases[] = {
      {"first selected, 96 DPI", {76, 79}, 13, 24, 0, 1.0},
      {"second selected, 96 DPI", {76, 79}, 13, 24, 1, 1.0},
      {"none selected", {76, 79}, 13, 24, -1, 1.0},
      {"three tabs, the middle one", {40, 50, 60}, 13, 24, 1, 1.0},
      {"144 DPI", {114, 118}, 20, 36, 1, 1.5},
      {"192 DPI", {152, 158}, 26, 48, 0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TabStripPlaces places =
        PlaceTabs(c.captions, c.caption_height, c.strip_height, c.selected, c.scale);
    ASSERT_EQ(places.tabs.size(), c.captions.size());
    EXPECT_EQ(places.edge_height, static_cast<int>(2 * c.scale));
    // The unselected tabs' left sides, as if none were raised: each begins where the one
    // before it ended, the first a little right of the strip's left end.
    const TabStripPlaces flat =
        PlaceTabs(c.captions, c.caption_height, c.strip_height, -1, c.scale);
    EXPECT_GT(flat.tabs[0].tab.left, 0);
    for (std::size_t i = 0; i + 1 < flat.tabs.size(); ++i) {
      EXPECT_EQ(flat.tabs[i].tab.left + flat.tabs[i].tab.width, flat.tabs[i + 1].tab.left);
    }
    for (std::size_t i = 0; i < places.tabs.size(); ++i) {
      SCOPED_TRACE(i);
      const Bounds& tab = places.tabs[i].tab;
      const Bounds& caption = places.tabs[i].caption;
      const Bounds& unraised = flat.tabs[i].tab;
      EXPECT_EQ(caption.width, c.captions[i]);
      EXPECT_EQ(caption.height, c.caption_height);
      // The caption inside its tab, with room for the frame lines, and centred across it.
      EXPECT_GE(caption.left, tab.left + 2);
      EXPECT_LE(caption.left + caption.width, tab.left + tab.width - 2);
      EXPECT_GE(caption.top, tab.top);
      EXPECT_LE(caption.top + caption.height, tab.top + tab.height - 2);
      EXPECT_LE(std::abs((caption.left - tab.left) -
                         (tab.left + tab.width - caption.left - caption.width)),
                1);
      EXPECT_LE(tab.top + tab.height, c.strip_height);
      if (static_cast<int>(i) == c.selected) {
        // Through the edge line up to the area above, deeper, and wider on both sides.
        EXPECT_EQ(tab.top, 0);
        EXPECT_GT(tab.top + tab.height, unraised.top + unraised.height);
        EXPECT_LT(tab.left, unraised.left);
        EXPECT_GT(tab.left + tab.width, unraised.left + unraised.width);
        // The caption does not move when its tab is raised sideways.
        EXPECT_EQ(caption.left, flat.tabs[i].caption.left);
      } else {
        EXPECT_EQ(tab, unraised);
        EXPECT_EQ(tab.top, places.edge_height);
      }
    }
  }
}

TEST(TabStripLayout, APointFindsTheTabDrawnOnTop) {
  const std::vector<int> captions{76, 79};
  const TabStripPlaces places = PlaceTabs(captions, 13, 24, 0, 1.0);
  const Bounds first = places.tabs[0].tab;
  const Bounds second = places.tabs[1].tab;
  const struct {
    const char* where;
    int x, y;
    int expected;
  } cases[] = {
      {"the first tab's middle", first.left + first.width / 2, 10, 0},
      {"the second tab's middle", second.left + second.width / 2, 10, 1},
      {"the second tab's last column", second.left + second.width - 1, 10, 1},
      {"the selected tab's side over the second", first.left + first.width - 1, 10, 0},
      {"the selected tab in the edge line", first.left + 5, 0, 0},
      {"the edge line above the second tab", second.left + second.width / 2, 0, -1},
      {"below the second tab", second.left + second.width / 2, second.top + second.height, -1},
      {"right of the tabs", second.left + second.width, 10, -1},
      {"left of the tabs", 0, 10, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(TabAt(places, 0, c.x, c.y), c.expected);
  }
  EXPECT_EQ(TabAt(PlaceTabs(captions, 13, 24, -1, 1.0), -1, first.left + 5, 0), -1);
}

}  // namespace
}  // namespace zelvora
