/*
 * Reads a window's _NET_FRAME_EXTENTS property and can first ask the window manager to set it.
 * StatedFrameExtents makes one read on the caller's connection. RequestFrameExtents uses that
 * connection to find the root window and test for a window manager, then does the rest on a second
 * connection: it selects property changes, reads, sends the request, waits and reads again. The
 * helpers that fetch replies block until the server answers.
 */
#include "bindings/x11/frame_extents.h"

#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvora {

namespace {

// xcb allocates replies and events with malloc and leaves them to the caller, hence std::free as
// the deleter.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 asks the server to create the atom if it does not exist, so XCB_ATOM_NONE here means
  // that the request failed.
  const auto reply = Owned(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const auto reply =
      Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  return reply != nullptr ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager that follows the desktop conventions runs: it names its own
// window on the root window.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  // The length is counted in 32-bit units: one window id, 4 bytes. A missing property, or one of
  // another type, yields a value length of 0.
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
  return reply != nullptr && xcb_get_property_value_length(reply.get()) == 4;
}

std::optional<FrameExtents> ReadExtents(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t extents) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // Four 32-bit values make 16 bytes; a property of another shape counts as not stated. The values
  // come in the order left, right, top, bottom, the order of FrameExtents' fields.
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return FrameExtents{static_cast<int>(value[0]), static_cast<int>(value[1]),
                      static_cast<int>(value[2]), static_cast<int>(value[3])};
}

// Waits for a change of `atom` on `window`, which the connection watches; false on timeout or
// when the connection fails.
bool WaitForPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom,
                           std::chrono::milliseconds timeout) {
  // A fixed end time: each poll waits for what is left of it, so a stream of unrelated events
  // cannot prolong the wait.
  const auto end = std::chrono::steady_clock::now() + timeout;
  pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    // The queue is emptied before sleeping, because xcb may have read events off the socket while
    // it waited for an earlier reply, and poll() would not report those.
    while (auto event = Owned(xcb_poll_for_event(connection))) {
      // The top bit marks events sent by another client; masking it leaves the event type.
      if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if (notify->window == window && notify->atom == atom) return true;
    }
    if (xcb_connection_has_error(connection)) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (poll(&fd, 1, static_cast<int>(left.count())) < 0) return false;
  }
}

}  // namespace

std::optional<FrameExtents> StatedFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  return ReadExtents(connection, window, extents);
}

std::optional<FrameExtents> RequestFrameExtents(xcb_connection_t* qt_connection,
                                                xcb_window_t window,
                                                std::chrono::milliseconds timeout) {
  const xcb_window_t root = RootOf(qt_connection, window);
  if (root == XCB_WINDOW_NONE) return std::nullopt;
  // Zero extents are a definite answer, unlike nullopt, which means that the frame could not be
  // learnt.
  if (!WindowManagerRuns(qt_connection, root)) return FrameExtents{};

  // Event masks are per client: watching the window's properties on a connection of our own
  // leaves Qt's selection, and Qt's events, as they are.
  const auto own = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(
      xcb_connect(nullptr, nullptr), &xcb_disconnect);
  if (xcb_connection_has_error(own.get())) return std::nullopt;
  const xcb_atom_t extents = Atom(own.get(), "_NET_FRAME_EXTENTS");
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Selected before the read and the request, so a change that comes right after either is still
  // reported to this connection.
  xcb_change_window_attributes(own.get(), window, XCB_CW_EVENT_MASK, &mask);
  if (auto stated = ReadExtents(own.get(), window, extents)) return stated;

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(own.get(), "_NET_REQUEST_FRAME_EXTENTS");
  // Goes to the root window with the substructure masks, since that is where a window manager
  // listens for client messages.
  xcb_send_event(own.get(), 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  // xcb buffers requests; without the flush the wait could sleep with the request still unsent.
  xcb_flush(own.get());
  if (!WaitForPropertyChange(own.get(), window, extents, timeout)) return std::nullopt;
  // The event names the property but does not carry its value, so it is read again.
  return ReadExtents(own.get(), window, extents);
}

}  // namespace zelvora
