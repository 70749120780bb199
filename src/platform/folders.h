// Folder and link queries, and the folders the program keeps its files in. The folders come in
// the system's own form (NativePath) and stay in it up to the call that opens a file in them.
#pragma once

#include <string_view>

#include "platform/native_path.h"

namespace zelvora::platform {

// True when `path` names an existing folder.
bool IsFolder(const NativePath& path);

// Creates `folder` and the missing folders on its way (private to the user on POSIX).
// Returns 0 or the system's error code.
int MakeFolders(const NativePath& folder);

// 0 when `path` exists and this user may write it, else the system's error code (ENOENT or
// ERROR_FILE_NOT_FOUND when it is missing). On Windows only the read-only attribute counts.
int CheckWritable(const NativePath& path);

// The file a symbolic link at `path` finally names; `path` itself when it is no link.
NativePath ResolveLink(const NativePath& path);

// The running program's file as the system reports it (/proc/self/exe; GetModuleFileNameW),
// or `fallback` when it cannot say.
NativePath RunningProgramFile(std::string_view fallback);

// The folder that holds settings files. POSIX: $XDG_CONFIG_HOME when it is an absolute path,
// else ~/.config. Windows: the user's application-data folder (CSIDL_APPDATA).
NativePath SettingsFolder();

// A folder for files handed to other programs that only this user can write, ending in a
// separator. POSIX: $XDG_RUNTIME_DIR when set, else "zelvora-<uid>" in $TMPDIR or /tmp, made
// with mode 0700 and refused (access denied) unless it is a real folder owned by this user and
// closed to others. Windows: the per-user temporary folder (GetTempPathW). Returns 0 or the
// system's error code, with the failing path in `failed_path`.
int UserTempFolder(NativePath& folder, NativePath& failed_path);

}  // namespace zelvora::platform
