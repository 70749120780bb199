/*
 * Draws through a callback into a temporary memory bitmap and copies its pixels out, so that
 * colours can be read after the GDI objects are gone.
 */
#include "picture.h"

#include <gtest/gtest.h>

namespace zelvora::testing {

namespace {

RECT ClientOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

}  // namespace

Picture::Picture(int width_, int height_, const std::function<void(HDC)>& draw)
    : width(width_), height(height_) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Without a bitmap `draw` is not run and `pixels` stays empty, so `At` throws.
  EXPECT_NE(bitmap, nullptr);
  if (bitmap != nullptr) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    // GDI may batch drawing; the bits are complete only after the flush.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.assign(first, first + static_cast<std::size_t>(width) * height);
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

Picture::Picture(HWND window)
    : Picture(ClientOf(window).right, ClientOf(window).bottom, [window](HDC dc) {
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
      }) {}

// `x` must stay below `width`: at width 10, (12, 0) would read pixel (2, 1). A pixel 0x00112233
// gives RGB(0x11, 0x22, 0x33).
COLORREF Picture::At(int x, int y) const {
  const std::uint32_t p = pixels.at(static_cast<std::size_t>(y) * width + x);
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

}  // namespace zelvora::testing
