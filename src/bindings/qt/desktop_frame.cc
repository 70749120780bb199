/*
 * Turns the frame extents that an X window manager gives for a window into margins in widget
 * pixels. Both lookups get Qt's X11 connection, ask by native window id and scale the result; a
 * missing connection or answer gives no value, as does a build without ZELVORA_X11_FRAME.
 */
#include "bindings/qt/desktop_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>

#ifdef ZELVORA_X11_FRAME
#include "bindings/x11/frame_extents.h"
#endif

namespace zelvora {

#ifdef ZELVORA_X11_FRAME
namespace {

xcb_connection_t* XcbConnection() {
  // Null when Qt runs on a platform other than X11, so callers test the connection first.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The window manager counts screen pixels; the widget's pixels are larger under a scale factor.
QMargins InWidgetPixels(const FrameExtents& frame, const QWidget& window) {
  const double ratio = window.devicePixelRatioF();
  // Each side rounds to the nearest pixel by itself: at ratio 1.5, 37 becomes 25 and 2 becomes 1.
  const auto scaled = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
  return {scaled(frame.left), scaled(frame.top), scaled(frame.right), scaled(frame.bottom)};
}

}  // namespace

std::optional<QMargins> StatedFrame(QWidget& window) {
  xcb_connection_t* connection = XcbConnection();
  if (connection == nullptr) return std::nullopt;
  const auto frame = StatedFrameExtents(connection, static_cast<xcb_window_t>(window.winId()));
  if (!frame) return std::nullopt;
  return InWidgetPixels(*frame, window);
}

// winId() creates the native window if needed, so an unshown widget has an id to ask about.
std::optional<QMargins> ComingFrame(QWidget& window) {
  xcb_connection_t* connection = XcbConnection();
  if (connection == nullptr) return std::nullopt;
  // A window manager answers within milliseconds; one that does not leaves Qt's own guess.
  const auto frame = RequestFrameExtents(connection, static_cast<xcb_window_t>(window.winId()),
                                         std::chrono::milliseconds(300));
  if (!frame) return std::nullopt;
  return InWidgetPixels(*frame, window);
}

#else

std::optional<QMargins> StatedFrame(QWidget&) {
  return std::nullopt;
}

std::optional<QMargins> ComingFrame(QWidget&) {
  return std::nullopt;
}

#endif

}  // namespace zelvora
