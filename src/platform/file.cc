// What a file handle does alike on every system: closing at its end, moving. The opening,
// reading and writing are each system's own (posix/file.cc, win32/file.cc).
#include "platform/file.h"

namespace zelvora::platform {

File::~File() {
  Abandon();
}

File::File(File&& other) noexcept : handle_(other.handle_) {
  other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Abandon();
    handle_ = other.handle_;
    other.handle_ = -1;
  }
  return *this;
}

}  // namespace zelvora::platform
