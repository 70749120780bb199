// The ways a dictionary file can change under the running program, and putting it back.
#pragma once

#include <string>
#include <vector>

namespace zelvora::testing {

struct FileChange {
  const char* what;
  // Changes the file at the path.
  void (*apply)(const std::string& path);
  // The reader's error code that any request then gives.
  int code;
  std::string message;  // the error box's text, with its full stop
};

// Replaced by a shorter file (its first 40 bytes), deleted, made unreadable.
const std::vector<FileChange>& FileChanges();

// Undoes any of the changes: the file holds `bytes` again and can be read.
void PutBack(const std::string& path, const std::string& bytes);

}  // namespace zelvora::testing
