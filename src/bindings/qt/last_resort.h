// The last-resort report for an error that escapes the start-up sequence itself: a box
// captioned "Application Error", after which the program ends with exit code 1.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zelvora {

// "Exception CLASS in module MODULE at ADDRESS." and, on the next line, the message with a
// full stop when it lacks one. ADDRESS is the error object's address in hexadecimal.
std::string LastResortText(const std::exception& error, const std::string& module);

// Shows the modal "Application Error" box for `error`.
void ShowLastResortBox(const std::exception& error);

// Runs the whole program; an error that escapes it is reported by the last-resort box and
// gives exit code 1.
int RunWithLastResort(const std::function<int()>& program);

}  // namespace zelvora
