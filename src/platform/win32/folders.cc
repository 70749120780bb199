#include "platform/folders.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <shlobj.h>
#include <windows.h>

#include <vector>

#include "platform/path_rules.h"

namespace zelvora::platform {

bool IsFolder(const NativePath& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int MakeFolders(const NativePath& folder) {
  if (IsFolder(folder)) return 0;
  const std::wstring& name = folder.native();
  for (std::size_t cut = 1;; ++cut) {
    if (cut < name.size() && !path_rules::IsSeparator(name[cut])) continue;
    const std::wstring step = name.substr(0, cut);
    // A drive ("C:") and a root exist already.
    if (!step.empty() && step.back() != L':' && !IsFolder(NativePath::FromNative(step)) &&
        !::CreateDirectoryW(step.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
      return static_cast<int>(::GetLastError());
    }
    if (cut >= name.size()) return 0;
  }
}

int CheckWritable(const NativePath& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(::GetLastError());
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return ERROR_ACCESS_DENIED;
  }
  return 0;
}

// Not resolved: making a symbolic link needs a privilege on Windows, so a settings file is not
// expected to be one. A link there would be replaced by the new file, not written through.
NativePath ResolveLink(const NativePath& path) {
  return path;
}

NativePath RunningProgramFile(std::string_view fallback) {
  std::vector<wchar_t> buffer(32768);
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (n == 0 || n >= buffer.size()) return NativePath(fallback);
  return NativePath::FromNative(std::wstring(buffer.data(), n));
}

// The user's application-data folder instead of the Windows folder: a normal user cannot write
// the Windows folder on current Windows, so every close would fail to save there.
NativePath SettingsFolder() {
  wchar_t buffer[MAX_PATH];
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
    return NativePath(".");
  }
  return NativePath::FromNative(buffer);
}

int UserTempFolder(NativePath& folder, NativePath& failed_path) {
  wchar_t buffer[MAX_PATH + 2];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
  if (n == 0 || n > MAX_PATH + 1) {
    failed_path = NativePath("%TEMP%");
    return static_cast<int>(::GetLastError());
  }
  folder = NativePath::FromNative(std::wstring(buffer, n));  // ends with "\"
  return 0;
}

}  // namespace zelvora::platform
