// The last-resort box on Qt: the modal "Application Error" box for an error that escapes the
// start-up sequence itself. The text and the runner are the shell's.
#pragma once

#include <functional>
#include <string>

#include "shell/last_resort.h"

namespace zelvora {

// Shows the modal box with `text` under the caption "Application Error".
void ShowLastResortBox(const std::string& text);

// Runs the whole program; an error that escapes it is shown in the box and gives exit code 1.
int RunWithLastResort(const std::function<int()>& program);

}  // namespace zelvora
