// The stop boxes: their captions shown whole, and a box of its own, with its own task-bar
// button, while its owner is not on the screen.
#include "bindings/win32/error_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "modal_boxes.h"
#include "platform/win32/wide_text.h"

namespace zelvora {
namespace {

using testing::RunClosingBoxes;
using testing::SeenBox;

// The caption's width in the system's caption font.
int CaptionTextWidth(const std::string& caption) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring text = platform::WideFromText(caption);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return size.cx;
}

struct BoxShape {
  int width = 0;           // the frame's
  int borders = 0;         // the frame's width less the client area's
  int left_room = 0;       // from the client's left edge to the leftmost control
  int right_room = 0;      // from the rightmost control to the client's right edge
  int button_offset = 0;   // OK's middle less the client's middle
  bool on_screen = false;  // the whole frame on the work area
};

BoxShape ShapeOf(HWND box) {
  BoxShape shape;
  RECT frame, client;
  GetWindowRect(box, &frame);
  GetClientRect(box, &client);
  shape.width = frame.right - frame.left;
  shape.borders = shape.width - client.right;
  int leftmost = client.right, rightmost = 0;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    leftmost = std::min(leftmost, static_cast<int>(place.left));
    rightmost = std::max(rightmost, static_cast<int>(place.right));
    if (GetDlgCtrlID(child) == IDOK) {
      shape.button_offset = (place.left + place.right) / 2 - client.right / 2;
    }
  }
  shape.left_room = leftmost;
  shape.right_room = client.right - rightmost;
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  shape.on_screen = frame.left >= work.left && frame.right <= work.right;
  return shape;
}

TEST(StopBox, TheBoxHoldsItsWholeCaptionBesideTheTitleBarsButtons) {
  const int caption_button = GetSystemMetrics(SM_CXSIZE);
  const struct {
    const char* what;
    std::string caption;
    std::string text;
  } cases[] = {
      {"the error box of a missing dictionary", "Zelvora 95", "File not found."},
      {"a short text", "Zelvora 95", "I/O error 5."},
      {"the last-resort box", "Application Error", "x."},
      {"a text wider than its caption", "Zelvora 95",
       "Exception EWindowNotMade in module zelvora.exe at 0012FF40.\nThe window could not be "
       "made."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoxShape shape;
    const std::vector<SeenBox> seen = RunClosingBoxes(
        [&] { ShowStopBox(nullptr, c.text, c.caption); }, [&](HWND box) { shape = ShapeOf(box); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, c.caption);
    EXPECT_EQ(seen[0].text, c.text);
    EXPECT_TRUE(seen[0].stop_icon);
    // The caption, and beside it the close box, and the icon with a minimise and a maximise
    // box where a window manager draws the frame.
    EXPECT_GE(shape.width, shape.borders + CaptionTextWidth(c.caption) + 3 * caption_button +
                               GetSystemMetrics(SM_CXSMICON));
    // The contents stay centred in the wider box, and the box on the screen.
    EXPECT_LE(std::abs(shape.left_room - shape.right_room), 2 + shape.left_room / 2);
    EXPECT_LE(std::abs(shape.button_offset), 4);  // as the system places it (Wine: 3 px off)
    EXPECT_TRUE(shape.on_screen);
  }
}

// Owned by a window on the screen; while the owner is hidden (the start-up's), a box of its
// own, which the task bar gives a button.
TEST(StopBox, AHiddenOwnerLeavesTheBoxOnItsOwn) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  const struct {
    const char* what;
    bool owner_shown;
    HWND expected_owner;
  } cases[] = {
      {"hidden owner", false, nullptr},
      {"shown owner", true, owner},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWindow(owner, c.owner_shown ? SW_SHOWNORMAL : SW_HIDE);
    DWORD ex_style = 0;
    const std::vector<SeenBox> seen = RunClosingBoxes(
        [&] { ShowStopBox(owner, "File not found.", "Zelvora 95"); },
        [&](HWND box) { ex_style = static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].owner, c.expected_owner);
    EXPECT_FALSE(ex_style & WS_EX_TOOLWINDOW);
  }
  DestroyWindow(owner);
}

}  // namespace
}  // namespace zelvora
