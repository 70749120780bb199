#include "file_changes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "dictionary/io_error.h"
#include "support/temp_dir.h"

namespace zelvora::testing {

namespace {

void Shorten(const std::string& path) {
  std::filesystem::resize_file(path, 40);
}

void Delete(const std::string& path) {
  std::filesystem::remove(path);
}

// Permissions do not stop root, so as root a folder takes the file's place: it exists but
// cannot be read as a file either.
void MakeUnreadable(const std::string& path) {
  if (::geteuid() == 0) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
  } else {
    ::chmod(path.c_str(), 0);
  }
}

}  // namespace

const std::vector<FileChange>& FileChanges() {
  static const std::vector<FileChange> changes = {
      {"replaced by a shorter file", Shorten, kReadBeyondEnd, "Read beyond end of file."},
      {"deleted", Delete, kFileNotFound, "File not found."},
      {"made unreadable", MakeUnreadable, kAccessDenied, "File access denied."},
  };
  return changes;
}

void PutBack(const std::string& path, const std::string& bytes) {
  std::filesystem::remove_all(path);
  WriteBytes(path, bytes);
  ::chmod(path.c_str(), 0644);
}

}  // namespace zelvora::testing
