// A font as a window declares it: the face name, the character height in pixels and the
// style. A binding chooses the nearest font its platform has.
#pragma once

#include <string_view>

namespace zelvora {

struct FontDeclaration {
  std::string_view name;
  int height = 0;  // pixels, internal leading excluded
  bool bold = false;
};

}  // namespace zelvora
