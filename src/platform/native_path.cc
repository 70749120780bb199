// What a NativePath does alike on every system; the conversion to and from the program's text
// is each system's own (posix/native_text.cc, win32/native_text.cc).
#include "platform/native_path.h"

#include "platform/path_rules.h"

namespace zelvora::platform {

NativePath NativePath::FromNative(String native) {
  NativePath path;
  path.native_ = std::move(native);
  return path;
}

NativePath NativePath::Join(const NativePath& name) const {
  return FromNative(path_rules::JoinPath<Char>(native_, name.native_));
}

NativePath NativePath::Folder() const {
  return FromNative(path_rules::FolderOf<Char>(native_));
}

NativePath NativePath::BaseName() const {
  return FromNative(String(path_rules::BaseNameOf<Char>(native_)));
}

NativePath NativePath::WithSuffix(std::string_view text) const {
  return FromNative(native_ + NativePath(text).native_);
}

}  // namespace zelvora::platform
