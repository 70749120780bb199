// Writes a file so that its target name holds either the old complete file or the new complete
// one: the bytes go to a temporary file in the same folder, which replaces the target by a
// rename only after everything was written and flushed. The new file keeps the old one's mode.
#pragma once

#include <string_view>

#include "platform/file.h"

namespace zelvora {

class AtomicFile {
 public:
  // Creates the temporary file beside `target`. Raises EInOutError.
  explicit AtomicFile(platform::NativePath target);
  // Removes the temporary file unless Commit() succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  // Flushes, closes and renames the temporary file onto the target.
  void Commit();

 private:
  platform::NativePath target_;
  platform::NativePath temp_path_;
  platform::File file_;
  bool committed_ = false;
};

// Writes `bytes` to `target` atomically.
void WriteFileAtomically(const platform::NativePath& target, std::string_view bytes);

}  // namespace zelvora
