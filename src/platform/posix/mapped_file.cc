/*
 * Keeps one descriptor from Open and at most one view of it. Map drops the old view first, so
 * pointers taken from data() end there, and a failed or zero-length Map leaves data() null.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace zelvora::platform {

MappedFile::~MappedFile() {
  Unmap();
  if (file_ >= 0) ::close(static_cast<int>(file_));
}

int MappedFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  file_ = fd;
  return 0;
}

int MappedFile::Map(std::int64_t offset, std::size_t length) {
  Unmap();
  if (length == 0) return 0;
  static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
  // mmap takes only page-aligned offsets. With 4096-byte pages, offset 5000 and length 100 map
  // 1004 bytes from 4096, and data_ points 904 bytes in.
  const std::int64_t start = offset - offset % page;
  const std::size_t full = length + static_cast<std::size_t>(offset - start);
  void* view = ::mmap(nullptr, full, PROT_READ, MAP_SHARED, static_cast<int>(file_), start);
  if (view == MAP_FAILED) return errno;
  view_ = view;
  view_length_ = full;
  data_ = static_cast<const unsigned char*>(view) + (offset - start);
  return 0;
}

void MappedFile::Unmap() noexcept {
  if (view_ != nullptr) ::munmap(view_, view_length_);
  view_ = nullptr;
  data_ = nullptr;
}

}  // namespace zelvora::platform
