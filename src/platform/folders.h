// Folder and link queries, and the folders the program keeps its files in.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::platform {

// True when `path` names an existing folder.
bool IsFolder(const std::string& path);

// Creates `folder` and the missing folders on its way (private to the user on POSIX).
// Returns 0 or the system's error code.
int MakeFolders(const std::string& folder);

// 0 when `path` exists and this user may write it, else the system's error code (ENOENT or
// ERROR_FILE_NOT_FOUND when it is missing). On Windows only the read-only attribute counts.
int CheckWritable(const std::string& path);

// The file a symbolic link at `path` finally names; `path` itself when it is no link.
std::string ResolveLink(const std::string& path);

// The running program's file as the system reports it (/proc/self/exe; GetModuleFileNameA),
// or `fallback` when it cannot say.
std::string RunningProgramFile(std::string_view fallback);

// The folder that holds settings files. POSIX: $XDG_CONFIG_HOME when it is an absolute path,
// else ~/.config. Windows: the user's application-data folder (CSIDL_APPDATA).
std::string SettingsFolder();

// A folder for files handed to other programs that only this user can write, ending in a
// separator. POSIX: $XDG_RUNTIME_DIR when set, else "zelvora-<uid>" in $TMPDIR or /tmp, made
// with mode 0700 and refused (access denied) unless it is a real folder owned by this user and
// closed to others. Windows: the per-user temporary folder (GetTempPathA). Returns 0 or the
// system's error code, with the failing path in `failed_path`.
int UserTempFolder(std::string& folder, std::string& failed_path);

}  // namespace zelvora::platform
