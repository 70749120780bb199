// A declared window kind as Qt's window flags.
#pragma once

#include <Qt>

#include "browser/form/window_kind.h"

namespace zelvora {

Qt::WindowFlags WindowFlagsOf(const WindowKind& kind);

}  // namespace zelvora
