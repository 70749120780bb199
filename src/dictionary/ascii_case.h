// Case folding of the ASCII letters only, as names and access letters compare.
#pragma once

namespace zelvora {

inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace zelvora
