/*
 * Turns numeric error codes into EInOutError objects. Both IoErrorFromOsError overloads go through
 * FromOsError, which asks the platform layer for a file-layer code and otherwise falls back to the
 * system's own number.
 */
#include "dictionary/io_error.h"

#include <string>

#include "platform/os_error.h"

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

EInOutError FromOsError(int err, const platform::NativePath* path) {
  if (auto code = platform::FileLayerCode(err, path)) return EInOutError(*code);
  return IoErrorWithSystemCode(err);
}

}  // namespace

EInOutError IoErrorFromOsError(int err, const platform::NativePath& path) {
  return FromOsError(err, &path);
}

EInOutError IoErrorFromOsError(int err) {
  return FromOsError(err, nullptr);
}

EInOutError IoErrorWithSystemCode(int err) {
  // The message is passed in ready-made, bypassing IoErrorMessage, so that system code 5 reads
  // "I/O error 5" and not "File access denied".
  return EInOutError(err, "I/O error " + std::to_string(err));
}

}  // namespace zelvora
