// The application object's construction, which opens the display. Qt aborts the process when
// it can open none; here that becomes one line on the error output and exit code 1.
#pragma once

#include <functional>

namespace zelvora {

// Runs `construct` (the QApplication's construction). Qt's messages while it runs are held
// back: passed on when the construction succeeds, and replaced by the one line when Qt gives
// up for want of a display, after which the process ends with exit code 1.
void ConstructOrSayNoDisplay(const std::function<void()>& construct);

}  // namespace zelvora
