// A declared font on this desktop.
#pragma once

#include <QFont>

#include "browser/controls/font.h"

namespace zelvora {

// "System" and "MS Sans Serif" do not exist here: the desktop's standard interface font stands
// for both, at its usual size for "System" (whose line height is the layout unit) and at the
// declared height for "MS Sans Serif". Every other face is asked for by name at its height.
QFont ToQFont(const FontDeclaration& declared);

}  // namespace zelvora
