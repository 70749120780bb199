// Spaces in Ding terms: trimming and collapsing, as every part of taking a term apart needs.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::compiler {

// `s` without the spaces at either end.
inline std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

inline void TrimTrailingSpaces(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Collapses runs of spaces into one and trims both ends, in place.
inline void CollapseSpaces(std::string& s) {
  std::size_t kept = 0;
  for (char c : s) {
    if (c == ' ' && (kept == 0 || s[kept - 1] == ' ')) continue;
    s[kept++] = c;
  }
  s.resize(kept);
  TrimTrailingSpaces(s);
}

}  // namespace zelvora::compiler
