// On Windows a file name is UTF-16; the program's text crosses by the Windows-1252 conversion.
#include "platform/native_path.h"
#include "platform/win32/wide_text.h"

namespace zelvora::platform {

NativePath::NativePath(std::string_view text) : native_(WideFromText(text)) {}

std::string NativePath::Text() const {
  return TextFromWide(native_);
}

}  // namespace zelvora::platform
