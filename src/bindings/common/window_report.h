// What every binding reports of its top-level window, and what the logic makes of it: the
// desktop states how the window is shown and where its frame is; the logic keeps the normal
// window's position and decides which position the close saves.
#pragma once

#include "bindings/common/binding.h"
#include "browser/form/window_placement.h"

namespace zelvora {

struct WindowFacts {
  ShowState state = ShowState::kNormal;
  // The frame's top-left corner now: the maximised frame's while maximised. Window units.
  WindowCorner frame;
  // Where the window returns when it is restored: its normal placement's corner. Window units.
  WindowCorner normal;
};

// The desktop showed, moved, maximised, minimised or restored the window.
void ReportWindowShown(Binding& binding, const WindowFacts& facts);

// The desktop or the user moved the shown window. A normal window's position becomes the
// logic's, as the position to save; the binding's own mirroring of the logic's bounds and the
// moves of a maximised or minimised window change nothing.
void ReportWindowMoved(Binding& binding, const WindowFacts& facts);

// The window is asked to close (File > Exit, the close box, Alt+F4, the system menu): the
// facts as they are at that moment, then the logic's close. True when the window may go; a
// settings file that could not be written keeps it open.
bool ReportWindowClosing(Binding& binding, const WindowFacts& facts);

}  // namespace zelvora
