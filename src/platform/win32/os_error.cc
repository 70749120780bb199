#include "platform/os_error.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zelvora::platform {

// GetLastError() already tells a missing file (2) from a missing folder (3); its codes 2, 3,
// 4 and 5 are the file layer's codes. Every other code, a sharing violation (32) or an
// invalid name (123) among them, is reported as "I/O error N".
std::optional<int> FileLayerCode(int err, const NativePath*) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
      return err;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return 101;
    default:
      return std::nullopt;
  }
}

bool IsDiskFull(int err) {
  return err == ERROR_DISK_FULL || err == ERROR_HANDLE_DISK_FULL;
}

}  // namespace zelvora::platform
