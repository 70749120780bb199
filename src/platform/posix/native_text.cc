// On POSIX a file name is bytes, and the program's text goes to the system unchanged.
#include "platform/native_path.h"

namespace zelvora::platform {

NativePath::NativePath(std::string_view text) : native_(text) {}

std::string NativePath::Text() const {
  return native_;
}

}  // namespace zelvora::platform
