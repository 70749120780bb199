// The frame that the X window manager draws around a top-level window, as it states it in the
// window's _NET_FRAME_EXTENTS property. The toolkit learns the frame only once a window is
// mapped and framed, and keeps what it learnt until the window is next configured; these read
// the window manager's own statement, on the toolkit's connection to the X server.
#pragma once

#include <cstdint>
#include <optional>

namespace zelvora::platform {

struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The extents the window manager states now for `window`; none when it states none.
// `connection` is the toolkit's xcb_connection_t.
std::optional<FrameExtents> StatedFrameExtents(void* connection, std::uint32_t window);

// The extents that `window`, not mapped yet, will get: asks the window manager to state them
// (_NET_REQUEST_FRAME_EXTENTS) and waits up to `timeout_ms` for the answer. Without a window
// manager a window has no frame: all zero.
std::optional<FrameExtents> RequestFrameExtents(void* connection, std::uint32_t window,
                                                int timeout_ms);

}  // namespace zelvora::platform
