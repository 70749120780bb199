// The main window at the display's resolution. scripts/wine-dpi-test.sh runs this suite in a
// prefix of its own once for each of 96, 120, 144 and 192 pixels per inch; in the ordinary run
// it skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bindings/win32/gdi_font.h"
#include "browser/form/main_form.h"
#include "platform/win32/wide_text.h"
#include "window_fixture.h"

namespace zelvora {
namespace {

class ScalingTest : public testing::WindowFixture {
 protected:
  void SetUp() override {
    const char* dpi = std::getenv("ZELVORA_TEST_DPI");
    if (dpi == nullptr) GTEST_SKIP() << "run by scripts/wine-dpi-test.sh at a set resolution";
    ASSERT_EQ(ScreenDpi(), std::atoi(dpi)) << "the prefix's LogPixels";
    ASSERT_TRUE(Open().empty());
  }

  // A child's rectangle in the main window's client area.
  RECT In(HWND child) { return ChildRect(child); }

  // The height of a line of the font that `window` draws with.
  static int LineOf(HWND window) {
    HDC dc = GetDC(window);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
  }

  static SIZE TextSize(HWND window, const std::wstring& text) {
    HDC dc = GetDC(window);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
  }
};

bool Overlap(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

TEST_F(ScalingTest, TheControlsNeitherOverlapNorLeaveTheClientArea) {
  RECT client;
  GetClientRect(w().hwnd(), &client);
  const struct {
    const char* name;
    RECT rect;
  } controls[] = {
      {"Bevel1", In(w().Bevel1)},
      {"Edit1", In(w().Edit1->hwnd())},
      {"ListBox1", In(w().ListBox1->hwnd())},
      {"ScrollBar1", In(w().ScrollBar1->hwnd())},
      {"ListBox2", In(w().ListBox2->hwnd())},
      {"TabSet1", In(w().TabSet1)},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(std::string(c.name) + " " + Show(c.rect) + " in " + Show(client));
    EXPECT_GE(c.rect.left, 0);
    EXPECT_GE(c.rect.top, 0);
    EXPECT_LE(c.rect.right, client.right);
    EXPECT_LE(c.rect.bottom, client.bottom);
    for (const auto& other : controls) {
      if (&other == &c) continue;
      const std::string pair = std::string(c.name) + "/" + other.name;
      // The scroll bar lies over the headword list's right border, as declared.
      if (pair == "ScrollBar1/ListBox1" || pair == "ListBox1/ScrollBar1") continue;
      EXPECT_FALSE(Overlap(c.rect, other.rect)) << pair << ": " << Show(other.rect);
    }
  }
  const RECT bar = In(w().ScrollBar1->hwnd());
  const RECT list = In(w().ListBox1->hwnd());
  EXPECT_LE(list.right - bar.left, GetSystemMetrics(SM_CXEDGE))
      << "the bar covers no more than the list's border";
}

TEST_F(ScalingTest, TheListsEndAboveTheTabStripWithAGap) {
  const RECT tabs = In(w().TabSet1);
  for (HWND list : {w().ListBox1->hwnd(), w().ListBox2->hwnd()}) {
    SCOPED_TRACE(Show(In(list)));
    EXPECT_LE(In(list).bottom + MulDiv(8, ScreenDpi(), 96), tabs.top);
  }
}

TEST_F(ScalingTest, EveryTextFitsItsControl) {
  // The tabs' captions, without the access letters' "&", in the places the strip draws them.
  const TabStripPlaces places = w().Tabs->Places();
  ASSERT_EQ(places.tabs.size(), 2u);
  RECT strip;
  GetClientRect(w().TabSet1, &strip);
  for (int tab = 0; tab < 2; ++tab) {
    SCOPED_TRACE(tab);
    const Bounds& outline = places.tabs[tab].tab;
    const Bounds& caption = places.tabs[tab].caption;
    std::wstring text = platform::WideFromText(w().form().TabSet1.Tabs()[tab]);
    text.erase(text.find(L'&'), 1);
    const SIZE size = TextSize(w().TabSet1, text);
    EXPECT_GE(caption.width, size.cx);
    EXPECT_GE(caption.height, size.cy) << "the letters' descenders show";
    EXPECT_GE(caption.left, outline.left);
    EXPECT_LE(caption.left + caption.width, outline.left + outline.width);
    EXPECT_LE(caption.top + caption.height, outline.top + outline.height);
    EXPECT_LE(outline.top + outline.height, strip.bottom) << "the tab ends inside the strip";
  }
  // The search box shows a whole line of its font.
  RECT edit;
  GetClientRect(w().Edit1->hwnd(), &edit);
  EXPECT_GE(edit.bottom - edit.top, LineOf(w().Edit1->hwnd()));
  // The headword list shows its twelve rows whole.
  RECT rows;
  GetClientRect(w().ListBox1->hwnd(), &rows);
  const auto row = static_cast<int>(SendMessageW(w().ListBox1->hwnd(), LB_GETITEMHEIGHT, 0, 0));
  EXPECT_GE(rows.bottom - rows.top, 12 * row);
  EXPECT_GE(row, LineOf(w().ListBox1->hwnd()) - 2) << "rows no lower than the font's line";
}

TEST_F(ScalingTest, TheScrollBarsGrowWithTheResolution) {
  RECT bar = In(w().ScrollBar1->hwnd());
  EXPECT_EQ(bar.right - bar.left, MulDiv(16, ScreenDpi(), 96));
  // The translation list's own bar, shown once its lines outgrow it, is the system's width.
  for (int line = 0; line < 40; ++line) w().form().ListBox2.Add("line");
  RECT outer, inner;
  GetWindowRect(w().ListBox2->hwnd(), &outer);
  GetClientRect(w().ListBox2->hwnd(), &inner);
  EXPECT_EQ(outer.right - outer.left - inner.right - 2 * GetSystemMetrics(SM_CXEDGE),
            GetSystemMetrics(SM_CXVSCROLL));
}

}  // namespace
}  // namespace zelvora
