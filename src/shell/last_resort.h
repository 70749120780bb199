// The last-resort report for an error that escapes the start-up sequence itself: its text, and
// the runner that shows it in the toolkit's box and ends the program with exit code 1.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace zelvora {

inline constexpr const char* kLastResortCaption = "Application Error";

// "Exception CLASS in module MODULE at ADDRESS." and, on the next line, the message with a
// full stop when it lacks one. ADDRESS is the error object's address in hexadecimal.
std::string LastResortText(const std::exception& error, const std::string& module);

// The program file's name without its folder ("/" or "\").
std::string ModuleName(const std::string& program_file);

// Runs the whole program; an error that escapes it is handed to `show` and gives exit code 1.
int RunWithLastResort(const std::function<int()>& program,
                      const std::function<void(const std::exception&)>& show);

}  // namespace zelvora
