// The last-resort box on Qt for an error that escapes the start-up sequence itself: a box
// captioned "Application Error", after which the program ends with exit code 1.
#pragma once

#include <exception>
#include <functional>

#include "shell/last_resort.h"

namespace zelvora {

// Shows the modal "Application Error" box for `error`.
void ShowLastResortBox(const std::exception& error);

// Runs the whole program; an error that escapes it is reported by the last-resort box and
// gives exit code 1.
int RunWithLastResort(const std::function<int()>& program);

}  // namespace zelvora
