/*
 * Makes a folder with a Cyrillic and Japanese name, and points the page folder's environment
 * variables at a given folder for a while. Get and Set hide the platform's character type, so the
 * constructor and destructor are the same code on both systems.
 */
#include "support/foreign_folder.h"

#include <cstdlib>
#include <filesystem>

namespace zelvora::testing {

platform::NativePath::String ForeignFolderName() {
#ifdef _WIN32
  return L"\u0412\u0430\u043d\u044f \u65e5\u672c";
#else
  return "\xD0\x92\xD0\xB0\xD0\xBD\xD1\x8F \xE6\x97\xA5\xE6\x9C\xAC";
#endif
}

platform::NativePath MakeForeignFolder(const platform::NativePath& parent) {
  const platform::NativePath folder =
      parent.Join(platform::NativePath::FromNative(ForeignFolderName()));
  // A folder that exists already is no error, so a test may call this twice with one parent.
  std::filesystem::create_directories(std::filesystem::path(folder.native()));
  return folder;
}

namespace {

using String = platform::NativePath::String;

#ifdef _WIN32
const std::vector<String> kPageFolderVariables = {L"TMP", L"TEMP"};
const wchar_t* Get(const String& name) {
  return ::_wgetenv(name.c_str());
}
// msvcrt's _wputenv_s sets the process's environment too, where GetTempPathW reads it; an empty
// value removes the variable.
void Set(const String& name, const wchar_t* value) {
  ::_wputenv_s(name.c_str(), value != nullptr ? value : L"");
}
#else
const std::vector<String> kPageFolderVariables = {"XDG_RUNTIME_DIR"};
const char* Get(const String& name) {
  return std::getenv(name.c_str());
}
void Set(const String& name, const char* value) {
  value != nullptr ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
}
#endif

}  // namespace

ScopedPageFolder::ScopedPageFolder(const platform::NativePath& folder) {
  for (const String& name : kPageFolderVariables) {
    const auto* old = Get(name);
    // The old value is copied before Set, which may invalidate the pointer Get returned. An absent
    // variable is kept as nullopt, apart from an empty one.
    old_.emplace_back(name, old != nullptr ? std::optional<String>(old) : std::nullopt);
    Set(name, folder.c_str());
  }
}

ScopedPageFolder::~ScopedPageFolder() {
  // Null removes a variable that was not set before.
  for (const auto& [name, old] : old_) Set(name, old ? old->c_str() : nullptr);
}

}  // namespace zelvora::testing
