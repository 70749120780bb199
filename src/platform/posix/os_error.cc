#include "platform/os_error.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/folders.h"
#include "platform/path.h"

namespace zelvora::platform {

namespace {

// True when the folder part of `path` exists, so that ENOENT means the file itself is missing.
bool ParentFolderExists(const char* path) {
  const std::string_view p(path);
  if (p.find('/') == std::string_view::npos) return true;  // a bare name: the current folder
  return IsFolder(FolderOf(p));
}

}  // namespace

std::optional<int> FileLayerCode(int err, const char* path) {
  switch (err) {
    case ENOENT:
      return (path == nullptr || ParentFolderExists(path)) ? 2 : 3;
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
