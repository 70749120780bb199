// Text kept in large blocks that never move, so that views into it stay valid while more is
// added, and so that a great many short strings cost a few allocations rather than one each.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zelvora::compiler {

class TextBlocks {
 public:
  // A copy of `text` that lives as long as the blocks (until Clear).
  std::string_view Store(std::string_view text);
  void Clear();

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_size_ = 0;  // of the last block
  std::size_t used_ = 0;        // of the last block
};

}  // namespace zelvora::compiler
