#include "shell/last_resort.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace zelvora {

namespace {

std::string ClassName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The class's own name, without the namespaces around it.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::string ModuleName(const std::string& program_file) {
  const auto slash = program_file.find_last_of("/\\");
  return slash == std::string::npos ? program_file : program_file.substr(slash + 1);
}

std::string LastResortText(const std::exception& error, const std::string& module) {
  char address[32];
  std::snprintf(address, sizeof address, "%0*llX", static_cast<int>(2 * sizeof(void*)),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&error)));
  std::string message = error.what();
  if (message.empty() || message.back() != '.') message += '.';
  return "Exception " + ClassName(error) + " in module " + module + " at " + address + ".\n" +
         message;
}

int RunWithLastResort(const std::function<int()>& program,
                      const std::function<void(const std::exception&)>& show) {
  try {
    return program();
  } catch (const std::exception& error) {
    show(error);
  } catch (...) {
    show(std::runtime_error("Unknown error"));
  }
  return 1;
}

}  // namespace zelvora
