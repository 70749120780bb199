// A folder whose name leaves Windows-1252, as a user's profile folder named in Cyrillic or CJK
// letters ("C:\Users\Ваня") is: the program's text cannot spell it, so the settings file and
// the download page must reach it in the system's own form of the name.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/native_path.h"

namespace zelvora::testing {

// Creates "Ваня 日本" in `parent` and returns its path (UTF-16 on Windows, UTF-8 bytes on
// POSIX).
platform::NativePath MakeForeignFolder(const platform::NativePath& parent);

// The folder's own name as the system spells it.
platform::NativePath::String ForeignFolderName();

// Makes `folder` the one the download page goes to, for its lifetime, by the variables the
// system takes it from: XDG_RUNTIME_DIR on POSIX, TMP and TEMP on Windows (set in the system's
// own form, so that a name outside the ANSI code page survives).
class ScopedPageFolder {
 public:
  explicit ScopedPageFolder(const platform::NativePath& folder);
  ~ScopedPageFolder();
  ScopedPageFolder(const ScopedPageFolder&) = delete;
  ScopedPageFolder& operator=(const ScopedPageFolder&) = delete;

 private:
  using String = platform::NativePath::String;
  std::vector<std::pair<String, std::optional<String>>> old_;
};

}  // namespace zelvora::testing
