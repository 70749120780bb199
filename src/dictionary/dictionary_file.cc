#include "dictionary/dictionary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "dictionary/io_error.h"

namespace zelvora {

DictionaryFile::~DictionaryFile() {
  if (fd_ >= 0) ::close(fd_);
}

void DictionaryFile::Open(const std::string& path) {
  Abandon();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowIoErrorFromErrno(path.c_str());
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    throw IoErrorFromErrno(err);
  }
  if (S_ISDIR(st.st_mode)) {  // a folder in the file's place cannot be read as one
    ::close(fd);
    throw EInOutError(kAccessDenied);
  }
  fd_ = fd;
  size_ = st.st_size;
}

void DictionaryFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) ThrowIoErrorFromErrno();
}

void DictionaryFile::Abandon() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::size_t DictionaryFile::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
  if (position < 0 || position > size_) throw EInOutError(kReadBeyondEnd);
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(fd_, out + done, count - done, position + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIoErrorFromErrno();
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void DictionaryFile::ReadExact(std::int64_t position, void* buffer, std::size_t count) {
  if (ReadSome(position, buffer, count) != count) throw EInOutError(kReadBeyondEnd);
}

std::int32_t DictionaryFile::ReadInt32(std::int64_t position) {
  unsigned char b[4];
  ReadExact(position, b, sizeof b);
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace zelvora
