// The one I/O error of the program: an error code and the exact message for it.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/native_path.h"

namespace zelvora {

// Codes of the file layer itself; lower codes are the operating system's.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;

// "File not found", ..., or "I/O error N" for a code without a message of its own.
std::string IoErrorMessage(int code);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int code) : std::runtime_error(IoErrorMessage(code)), code_(code) {}
  EInOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The error for a system error code as the platform layer returns it (errno on POSIX,
// GetLastError() on Windows). `path` is the file being opened, used to tell a missing file (2)
// from a missing folder on its path (3). A system error without a code of the file layer keeps its
// own number and the message "I/O error N", even where N equals one of the file layer's codes (EIO
// is 5, but no access problem).
EInOutError IoErrorFromOsError(int err, const platform::NativePath& path);
// The same for a call that names no file (a read, a write, a close).
EInOutError IoErrorFromOsError(int err);

// "I/O error N" with the system's own code: for a write whose messages keep no code of their
// own for a full disk.
EInOutError IoErrorWithSystemCode(int err);

}  // namespace zelvora
