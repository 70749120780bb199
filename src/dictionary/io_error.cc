#include "dictionary/io_error.h"

#include <cerrno>
#include <optional>
#include <string>

#include "dictionary/file_path.h"

namespace zelvora {

std::string IoErrorMessage(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kInvalidFilename:
      return "Invalid filename";
    case kTooManyOpenFiles:
      return "Too many open files";
    case kAccessDenied:
      return "File access denied";
    case kReadBeyondEnd:
      return "Read beyond end of file";
    case kDiskFull:
      return "Disk full";
    case kInvalidNumericInput:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {

// True when the folder part of `path` exists, so that ENOENT means the file itself is missing.
bool ParentFolderExists(const char* path) {
  const std::string_view p(path);
  if (p.find('/') == std::string_view::npos) return true;  // a bare name: the current folder
  return IsFolder(FolderOf(p));
}

}  // namespace

namespace {

// The file layer's code for the system errors that have one.
std::optional<int> FileLayerCode(int err, const char* path) {
  switch (err) {
    case ENOENT:
      return (path == nullptr || ParentFolderExists(path)) ? kFileNotFound : kInvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    default:
      return std::nullopt;
  }
}

}  // namespace

EInOutError IoErrorFromErrno(int err, const char* path) {
  if (auto code = FileLayerCode(err, path)) return EInOutError(*code);
  return EInOutError(err, "I/O error " + std::to_string(err));
}

void ThrowIoErrorFromErrno(const char* path) {
  throw IoErrorFromErrno(errno, path);
}

}  // namespace zelvora
