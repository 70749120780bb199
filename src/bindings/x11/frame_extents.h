// The frame that the X window manager draws around a top-level window, as it states it in the
// window's _NET_FRAME_EXTENTS property. Qt learns the frame only once a window is mapped and
// framed, and keeps what it learnt until the window is next configured; these read the window
// manager's own statement.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

namespace zelvora {

struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The extents the window manager states now for `window`; none when it states none.
std::optional<FrameExtents> StatedFrameExtents(xcb_connection_t* connection, xcb_window_t window);

// The extents that `window`, not mapped yet, will get: asks the window manager to state them
// (_NET_REQUEST_FRAME_EXTENTS) and waits up to `timeout` for the property to change. The wait
// is on a connection of its own to the display that Qt opened ($DISPLAY), whose events Qt's
// reader thread does not take; it sleeps in poll() until the server sends something. Without a
// window manager a window has no frame: all zero.
std::optional<FrameExtents> RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                std::chrono::milliseconds timeout);

}  // namespace zelvora
