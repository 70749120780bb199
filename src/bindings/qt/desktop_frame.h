// The frame that the desktop draws around a top-level widget, in the widget's own pixels, as
// the X window manager states it. Qt learns a frame once the window is mapped, and keeps what
// it learnt until the window is next configured, which under load can be a frame that the
// window manager changed right after (a maximised window loses its border).
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace zelvora {

// The frame the window manager states now for the shown `window`; none off X11 or when it
// states none.
std::optional<QMargins> StatedFrame(QWidget& window);

// The frame that `window`, not shown yet, will get: asked of the window manager, which
// answers before the window is mapped (no frame without a window manager); none off X11 or
// without an answer.
std::optional<QMargins> ComingFrame(QWidget& window);

}  // namespace zelvora
