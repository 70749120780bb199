// Walking the lines of a text without copying it.
#pragma once

#include <string_view>

namespace zelvora::compiler {

// Calls `line_fn` with each line of `text`, without its line end.
template <typename LineFn>
void ForEachTextLine(std::string_view text, LineFn line_fn) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    line_fn(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace zelvora::compiler
