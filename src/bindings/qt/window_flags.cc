#include "bindings/qt/window_flags.h"

namespace zelvora {

Qt::WindowFlags WindowFlagsOf(const WindowKind& kind) {
  Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (kind.dialog_frame) {
    // Only the hints given: without CustomizeWindowHint Qt adds a dialog's default boxes. An X
    // window manager's menu on a dialog offers no more than its close box.
    flags |= Qt::Dialog | Qt::CustomizeWindowHint;
  } else {
    flags |= Qt::Window;
    if (kind.system_menu) flags |= Qt::WindowSystemMenuHint;
  }
  if (kind.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
  if (kind.maximize_box) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace zelvora
