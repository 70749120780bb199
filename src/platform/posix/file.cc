#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace zelvora::platform {

namespace {

int fd_of(std::intptr_t handle) {
  return static_cast<int>(handle);
}

// The mode a new file gets from open(2) with 0666: the umask decides.
mode_t UsualMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool File::is_open() const {
  return handle_ >= 0;
}

int File::OpenForReading(const NativePath& path, std::int64_t& size) {
  Abandon();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return err;
  }
  if (S_ISDIR(st.st_mode)) {  // a folder in the file's place cannot be read as one
    ::close(fd);
    return EISDIR;
  }
  handle_ = fd;
  size = st.st_size;
  return 0;
}

int File::OpenForReading(const NativePath& path) {
  Abandon();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int File::CreateForWriting(const NativePath& path, NewFileAccess access) {
  Abandon();
  const mode_t mode = access == NewFileAccess::kOwnerOnly ? 0600 : 0666;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int File::OpenForRewriting(const NativePath& path) {
  Abandon();
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return errno;
  handle_ = fd;
  return 0;
}

int File::CreateTempBeside(const NativePath& target, NativePath& temp_path) {
  Abandon();
  const std::string pattern = target.native() + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  handle_ = fd;
  temp_path = NativePath::FromNative(name.data());
  // mkstemp makes the file private to its owner. It takes the mode of the file it replaces,
  // or the usual mode of a new file.
  struct stat st {};
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? st.st_mode & 0777 : UsualMode();
  ::fchmod(fd, mode);
  return 0;
}

int File::ReadAt(std::int64_t position, void* buffer, std::size_t count, std::size_t& got) const {
  auto* out = static_cast<char*>(buffer);
  got = 0;
  while (got < count) {
    const ssize_t n =
        ::pread(fd_of(handle_), out + got, count - got, static_cast<off_t>(position) + got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

int File::ReadToEnd(std::string& bytes) const {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_of(handle_), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

int File::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_of(handle_), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int File::Flush() {
  return ::fsync(fd_of(handle_)) == 0 ? 0 : errno;
}

int File::Close() {
  if (handle_ < 0) return 0;
  const int fd = fd_of(handle_);
  handle_ = -1;
  // After EINTR the descriptor is closed already on Linux; nothing was lost.
  return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

void File::Abandon() noexcept {
  if (handle_ >= 0) ::close(fd_of(handle_));
  handle_ = -1;
}

int ReplaceByRename(const NativePath& from, const NativePath& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  // Make the rename itself durable; a failure here leaves a complete file either way.
  const int dir = ::open(to.Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

void RemoveFile(const NativePath& path) noexcept {
  ::unlink(path.c_str());
}

}  // namespace zelvora::platform
