#include "platform/folders.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>

#include <vector>

#include "platform/path.h"
#include "platform/win32/wide_text.h"

namespace zelvora::platform {

bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideFromText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int MakeFolders(const std::string& folder) {
  if (IsFolder(folder)) return 0;
  for (std::size_t cut = folder.find_first_of(kPathSeparators, 1);;
       cut = folder.find_first_of(kPathSeparators, cut + 1)) {
    const std::string step = folder.substr(0, cut);
    // A drive ("C:") and a root exist already.
    if (!step.empty() && step.back() != ':' && !IsFolder(step) &&
        !::CreateDirectoryW(WideFromText(step).c_str(), nullptr) &&
        ::GetLastError() != ERROR_ALREADY_EXISTS) {
      return static_cast<int>(::GetLastError());
    }
    if (cut == std::string::npos) return 0;
  }
}

int CheckWritable(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideFromText(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(::GetLastError());
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return ERROR_ACCESS_DENIED;
  }
  return 0;
}

// Not resolved: making a symbolic link needs a privilege on Windows, so a settings file is not
// expected to be one. A link there would be replaced by the new file, not written through.
std::string ResolveLink(const std::string& path) {
  return path;
}

std::string RunningProgramFile(std::string_view fallback) {
  std::vector<wchar_t> buffer(32768);
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (n == 0 || n >= buffer.size()) return std::string(fallback);
  return TextFromWide(std::wstring_view(buffer.data(), n));
}

// The user's application-data folder instead of the Windows folder: a normal user cannot write
// the Windows folder on current Windows, so every close would fail to save there.
std::string SettingsFolder() {
  wchar_t buffer[MAX_PATH];
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
    return ".";
  }
  return TextFromWide(buffer);
}

int UserTempFolder(std::string& folder, std::string& failed_path) {
  wchar_t buffer[MAX_PATH + 2];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
  if (n == 0 || n > MAX_PATH + 1) {
    failed_path = "%TEMP%";
    return static_cast<int>(::GetLastError());
  }
  folder = TextFromWide(std::wstring_view(buffer, n));  // ends with "\"
  return 0;
}

}  // namespace zelvora::platform
