// The state behind the main window's browsing; every field is 0 when the program starts.
#pragma once

#include <array>
#include <cstdint>

namespace zelvora {

struct BrowsingState {
  // The dictionary shown: 0 English-German, 1 German-English.
  std::int32_t CurrentDirection = 0;
  // Entries of each direction, set once at start-up.
  std::array<std::int32_t, 2> WordCount{0, 0};
  // The entry in the headword list's first row, per direction. 32-bit, so that dictionaries
  // of more than 65,536 entries list every position.
  std::array<std::int32_t, 2> WindowTop{0, 0};
  std::int32_t CurrentIndex = 0;
  // The entry whose translation was last put on display; -1 right after a direction change.
  std::int32_t LastShownIndex = 0;
  // The row selected when the last navigation key went down (-1 none); 0 after other keys.
  std::int32_t KeyNavRow = 0;
};

}  // namespace zelvora
