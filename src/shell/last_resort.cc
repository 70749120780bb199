/*
 * Wraps the whole program run in a catch-all and turns whatever escapes it into one report text,
 * built from the exception's class, the program file's base name, the object's address and its
 * message. RunWithLastResort hands that text to the box function and returns 1; a run without an
 * error keeps its own result.
 */
#include "shell/last_resort.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "browser/settings/settings.h"
#include "platform/path.h"
#include "shell/application.h"

namespace zelvora {

namespace {

std::string ClassName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  // The demangler allocates with malloc, hence std::free as the deleter. When it fails, the
  // mangled name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The class's own name, without the namespaces around it.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::string LastResortText(const std::exception& error, const std::string& module) {
  char address[32];
  // Two digits for each pointer byte, zero-padded: 16 digits with 8-byte pointers.
  std::snprintf(address, sizeof address, "%0*llX", static_cast<int>(2 * sizeof(void*)),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&error)));
  std::string message = error.what();
  if (message.empty() || message.back() != '.') message += '.';
  return "Exception " + ClassName(error) + " in module " + module + " at " + address + ".\n" +
         message;
}

std::string LastResortModule() {
  return RunningProgramFile(kProgramName).BaseName().Text();
}

int RunWithLastResort(const std::function<int()>& program,
                      const std::function<void(const std::string&)>& show_box) {
  try {
    return program();
  } catch (const std::exception& error) {
    show_box(LastResortText(error, LastResortModule()));
  } catch (...) {
    // A thrown object of another type has no what(), so a runtime_error is reported in its place.
    show_box(LastResortText(std::runtime_error("Unknown error"), LastResortModule()));
  }
  return 1;
}

}  // namespace zelvora
