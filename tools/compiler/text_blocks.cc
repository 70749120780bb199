#include "compiler/text_blocks.h"

#include <algorithm>
#include <cstring>

namespace zelvora::compiler {

std::string_view TextBlocks::Store(std::string_view text) {
  // An empty text needs no room, and there may be no block yet to point into.
  if (text.empty()) return std::string_view("", 0);
  if (text.size() > block_size_ - used_) {
    // A text longer than a block gets a block of its own.
    block_size_ = std::max(kBlockSize, text.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(block_size_));
    used_ = 0;
  }
  char* const at = blocks_.back().get() + used_;
  std::memcpy(at, text.data(), text.size());
  used_ += text.size();
  return {at, text.size()};
}

void TextBlocks::Clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  block_size_ = used_ = 0;
}

}  // namespace zelvora::compiler
