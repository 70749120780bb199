// What the tests of real words share: the installed Ding word list, and how a translation is
// found in a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvora::compiler {

// Where Debian's package trans-de-en installs the word list.
inline constexpr const char* kDingPath = "/usr/share/trans/de-en";

// The whole word list, or nullopt when it is not installed.
std::optional<std::string> ReadDingList();

// Whether `word` occurs in `text` with no letter or digit on either side (UTF-8 letters are
// bytes from 0x80 up).
bool HoldsWord(std::string_view text, std::string_view word);

}  // namespace zelvora::compiler
