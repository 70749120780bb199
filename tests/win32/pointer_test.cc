// The mouse on the main window as the system delivers it: a drag of the scroll bar's thumb
// through the control's own tracking, after which the keys go to the search box again, and
// the wheel over the headword list, which moves the list by the system's lines a notch.
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace zelvora {
namespace {

class PointerTest : public testing::WindowFixture {
 protected:
  PointerTest() : WindowFixture(100, 300) {}

  // Opens the window with the focus in the search box and makes the first entry the one
  // shown, as after any key that moved it (until then a move of the list returns to it).
  void OpenSettled() {
    ASSERT_TRUE(Open().empty());
    SetFocus(w().Edit1->hwnd());
    Key(VK_DOWN);
    Key(VK_UP);
  }

  // A press on the thumb, a move `down` pixels lower and the release, as the control's own
  // tracking loop takes them from the queue.
  void DragThumb(int down) {
    HWND bar = w().ScrollBar1->hwnd();
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    RECT client;
    GetClientRect(bar, &client);
    const int x = client.right / 2;
    const int y = (info.xyThumbTop + info.xyThumbBottom) / 2;
    PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + down / 2));
    PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + down));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, y + down));
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Pump();
  }

  // A notch (or a part of one) of the wheel with the pointer over `window`; the system gives
  // it to the focused window.
  void Wheel(HWND window, int delta) {
    RECT rect;
    GetWindowRect(window, &rect);
    SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                 MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    Pump();
  }
};

TEST_F(PointerTest, AfterTheThumbIsDraggedTheKeysGoToTheSearchBox) {
  OpenSettled();
  const int top = Top();
  DragThumb(60);
  ASSERT_GT(Top(), top) << "the drag moved the list";
  EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  EXPECT_EQ(w().form().focus.focused(), &w().form().Edit1);
  Type("g");
  EXPECT_EQ(EditText(), "g") << "the letter replaced the selected headword";
}

TEST_F(PointerTest, TheWheelOverTheHeadwordListMovesItByTheSystemsLines) {
  OpenSettled();
  UINT saved = 0;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
  const struct {
    const char* name;
    UINT setting;
    int delta;
    int moved;
  } cases[] = {
      {"a notch towards the user", 3, -WHEEL_DELTA, 3},
      {"a notch back", 3, WHEEL_DELTA, -3},
      {"the system's setting of 5 lines", 5, -WHEEL_DELTA, 5},
      {"half a notch moves nothing yet", 3, -WHEEL_DELTA / 2, 0},
      {"the other half completes it", 3, -WHEEL_DELTA / 2, 3},
      {"a page a notch", WHEEL_PAGESCROLL, -WHEEL_DELTA, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, c.setting, nullptr, 0);
    const int top = Top();
    Wheel(w().ListBox1->hwnd(), c.delta);
    EXPECT_EQ(Top() - top, c.moved);
    EXPECT_EQ(GetFocus(), w().Edit1->hwnd());
  }
  SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, saved, nullptr, 0);
  // Over the scroll bar the same; over the search box nothing moves.
  int top = Top();
  Wheel(w().ScrollBar1->hwnd(), -WHEEL_DELTA);
  EXPECT_EQ(Top() - top, static_cast<int>(saved));
  top = Top();
  Wheel(w().Edit1->hwnd(), -WHEEL_DELTA);
  EXPECT_EQ(Top(), top);
}

}  // namespace
}  // namespace zelvora
