#include "dictionary/io_error.h"

#include <sys/stat.h>
#include <cerrno>
#include <optional>
#include <string>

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
  std::string p(path);
  auto slash = p.find_last_of('/');
  if (slash == std::string::npos) return true;  // a bare name: the current folder
  std::string folder = slash == 0 ? "/" : p.substr(0, slash);
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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

int IoErrorCodeFromErrno(int err, const char* path) {
  return FileLayerCode(err, path).value_or(err);
}

EInOutError IoErrorFromErrno(int err, const char* path) {
  if (auto code = FileLayerCode(err, path)) return EInOutError(*code);
  return EInOutError(err, "I/O error " + std::to_string(err));
}

void ThrowIoErrorFromErrno(const char* path) {
  throw IoErrorFromErrno(errno, path);
}

}  // namespace zelvora
