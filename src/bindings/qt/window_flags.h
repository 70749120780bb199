// A declared window kind as Qt's window flags.
#pragma once

#include <Qt>

#include "browser/form/window_kind.h"

namespace zelvora {

inline Qt::WindowFlags WindowFlagsOf(const WindowKind& kind) {
  Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  // A dialog has only the hints given: without CustomizeWindowHint Qt adds its default boxes.
  // An X window manager's menu on a dialog offers no more than its close box.
  flags |= kind.dialog_frame ? Qt::Dialog | Qt::CustomizeWindowHint : Qt::Window;
  if (kind.system_menu && !kind.dialog_frame) flags |= Qt::WindowSystemMenuHint;
  if (kind.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
  if (kind.maximize_box) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace zelvora
