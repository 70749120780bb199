// The kind of a top-level window, which the bindings map onto their toolkit's frame: what its
// frame lets the user do, and whether the user can change its size.
#pragma once

namespace zelvora {

struct WindowKind {
  // A dialog frame (no icon of its own, no task-bar button) rather than a main window's.
  bool dialog_frame = false;
  // The frame's boxes beside the close box, and the system menu behind the icon.
  bool system_menu = true;
  bool minimize_box = false;
  bool maximize_box = false;
  // False: the frame has no sizing border, and the window keeps the size that the layout
  // gives it while it is shown normally (a maximised window takes the desktop's size).
  bool sizable = false;
};

}  // namespace zelvora
