// How a failed system call is reported to the file layer. Every function of the platform layer
// that can fail returns the system's own error code (errno on POSIX, GetLastError() on Windows),
// 0 on success; FileLayerCode() turns such a code into the program's message codes.
#pragma once

#include <optional>

#include "platform/native_path.h"

namespace zelvora::platform {

// The file layer's code for the system error `err` when it has one: 2 (file not found),
// 3 (invalid filename), 4 (too many open files), 5 (access denied) or 101 (disk full). `path`
// is the file the failing call named, used on POSIX to tell a missing file from a missing
// folder on its path. A code without one of these keeps its own number as "I/O error N".
std::optional<int> FileLayerCode(int err, const NativePath* path);

// True when `err` is the system's "no space left" error (ENOSPC, EDQUOT; ERROR_DISK_FULL,
// ERROR_HANDLE_DISK_FULL).
bool IsDiskFull(int err);

}  // namespace zelvora::platform
