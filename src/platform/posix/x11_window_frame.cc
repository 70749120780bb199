/*
 * Finds out how wide a frame the window manager puts around a window, over the toolkit's own xcb
 * connection. StatedFrameExtents reads the property once; RequestFrameExtents asks the window
 * manager to set it and then polls through StatedFrameExtents until it appears or the time is up.
 * Each query waits for its reply, which xcb allocates and the code here must free.
 */
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/window_frame.h"

namespace zelvora::platform {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 for only_if_exists makes the server create an unknown atom, so XCB_ATOM_NONE comes back
  // only when the request fails.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  const xcb_window_t root = reply != nullptr ? reply->root : XCB_WINDOW_NONE;
  std::free(reply);
  return root;
}

// Whether a window manager that follows the desktop conventions runs: it names its own
// window on the root window.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
  // The value is one window id of 4 bytes. A property that is missing or of another type has a
  // value length of 0 and counts as no window manager.
  const bool runs = reply != nullptr && xcb_get_property_value_length(reply) == 4;
  std::free(reply);
  return runs;
}

}  // namespace

std::optional<FrameExtents> StatedFrameExtents(void* connection, std::uint32_t window) {
  auto* xcb = static_cast<xcb_connection_t*>(connection);
  const xcb_atom_t extents = Atom(xcb, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      xcb, xcb_get_property(xcb, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<FrameExtents> stated;
  // Four 32-bit numbers make 16 bytes; anything else, such as a property not set yet, gives no
  // result. The numbers are copied out before the reply that holds them is freed.
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    stated = FrameExtents{static_cast<int>(value[0]), static_cast<int>(value[1]),
                          static_cast<int>(value[2]), static_cast<int>(value[3])};
  }
  std::free(reply);
  return stated;
}

std::optional<FrameExtents> RequestFrameExtents(void* connection, std::uint32_t window,
                                                int timeout_ms) {
  auto* xcb = static_cast<xcb_connection_t*>(connection);
  const xcb_window_t root = RootOf(xcb, window);
  if (root == XCB_WINDOW_NONE) return std::nullopt;
  // With no window manager nobody would answer and the wait would run to its end, so default
  // extents are returned at once.
  if (!WindowManagerRuns(xcb, root)) return FrameExtents{};
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(xcb, "_NET_REQUEST_FRAME_EXTENTS");
  // The message names the window but goes to the root, where these event masks deliver it to the
  // window manager.
  xcb_send_event(xcb, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  // xcb buffers requests, so this sends the message off before the polling starts.
  xcb_flush(xcb);
  // The answer is a property on the window. Reading it again and again leaves the toolkit's
  // own events where they are.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The property is read at least once, even with a timeout of 0. A timeout of 10 ms allows about
  // five reads, as each miss sleeps for at least 2 ms.
  do {
    if (auto stated = StatedFrameExtents(connection, window)) return stated;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

}  // namespace zelvora::platform
