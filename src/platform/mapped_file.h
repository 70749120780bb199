// A file read in place: part of it mapped into memory, read-only, so that a scan touches the
// system's cached pages instead of copying them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvora::platform {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Opens an existing, non-empty file for mapping. Returns 0 or the system's error code.
  int Open(const std::string& path);
  // Maps the bytes [offset, offset + length) of the open file, which must lie inside it, in
  // place of the view before. Returns 0 or the system's error code.
  int Map(std::int64_t offset, std::size_t length);
  // The byte at the mapped offset; the view holds `length` bytes from there.
  const unsigned char* data() const { return data_; }

 private:
  void Unmap() noexcept;
  std::intptr_t file_ = -1;    // a descriptor on POSIX, a HANDLE on Windows
  std::intptr_t mapping_ = 0;  // the file-mapping object on Windows
  void* view_ = nullptr;       // the mapping, from an offset the system's granularity allows
  std::size_t view_length_ = 0;
  const unsigned char* data_ = nullptr;
};

}  // namespace zelvora::platform
