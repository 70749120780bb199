#include "platform/os_error.h"

#include <cerrno>
#include <string>

#include "platform/folders.h"

namespace zelvora::platform {

namespace {

// True when the folder part of `path` exists, so that ENOENT means the file itself is missing.
bool ParentFolderExists(const NativePath& path) {
  if (path.native().find('/') == std::string::npos) return true;  // a bare name: the current folder
  return IsFolder(path.Folder());
}

}  // namespace

std::optional<int> FileLayerCode(int err, const NativePath* path) {
  switch (err) {
    case ENOENT:
      return (path == nullptr || ParentFolderExists(*path)) ? 2 : 3;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return 5;
    case ENOSPC:
    case EDQUOT:
      return 101;
    default:
      return std::nullopt;
  }
}

bool IsDiskFull(int err) {
  return err == ENOSPC || err == EDQUOT;
}

}  // namespace zelvora::platform
