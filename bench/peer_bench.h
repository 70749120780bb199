// The peers' way of looking a word up: a scan of the Ding word list with grep.
#pragma once

#include <string>
#include <vector>

namespace zelvora::bench {

// Registers the grep scan when the word list is installed; else adds a note.
void RegisterPeerBenchmarks(const std::string& word_list, std::vector<std::string>& notes);

}  // namespace zelvora::bench
