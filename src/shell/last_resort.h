// The last-resort report for an error that escapes the start-up sequence itself, outside
// every event: a box captioned "Application Error", after which the program ends with exit
// code 1.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zelvora {

inline constexpr const char* kLastResortCaption = "Application Error";

// "Exception CLASS in module MODULE at ADDRESS." and, on the next line, the message with a
// full stop when it lacks one. ADDRESS is the error object's address in hexadecimal.
std::string LastResortText(const std::exception& error, const std::string& module);

// The running program's file name without its folder, the module of the report.
std::string LastResortModule();

// Runs the whole program; an error that escapes it is given to `show_box` as the box's text
// (the caption is kLastResortCaption) and gives exit code 1.
int RunWithLastResort(const std::function<int()>& program,
                      const std::function<void(const std::string& text)>& show_box);

}  // namespace zelvora
