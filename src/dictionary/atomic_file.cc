#include "dictionary/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "dictionary/file_path.h"
#include "dictionary/io_error.h"

namespace zelvora {

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
  std::string pattern = target_ + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) ThrowIoErrorFromErrno(target_.c_str());
  temp_path_ = name.data();
  // mkstemp creates the file private to its owner; give it the usual permissions.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd_, 0666 & ~mask);
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temp_path_.c_str());
}

void WriteAll(int fd, std::string_view bytes, const char* path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIoErrorFromErrno(path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void AtomicFile::Write(std::string_view bytes) {
  WriteAll(fd_, bytes);
}

void AtomicFile::Commit() {
  if (::fsync(fd_) != 0) ThrowIoErrorFromErrno();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) ThrowIoErrorFromErrno();
  if (::rename(temp_path_.c_str(), target_.c_str()) != 0) ThrowIoErrorFromErrno(target_.c_str());
  committed_ = true;
  // Make the rename itself durable; a failure here leaves a complete file either way.
  int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void WriteFileAtomically(const std::string& target, std::string_view bytes) {
  AtomicFile file(target);
  file.Write(bytes);
  file.Commit();
}

}  // namespace zelvora
