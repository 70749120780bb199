// What the program says on its error output when it cannot start at all.
#pragma once

namespace zelvora {

// The window toolkit found no display to open (no X server, or DISPLAY unset); one line.
inline constexpr const char* kNoDisplayMessage = "zelvora: no display could be opened";

}  // namespace zelvora
