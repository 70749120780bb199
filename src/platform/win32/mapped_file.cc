/*
 * Gives read access to a file through one mapped view at a time. Open must succeed before Map,
 * since Map works on the mapping handle that Open stores. Each Map drops the previous view, so
 * pointers into that view end there. Failures return the system's error code, success 0.
 */
#include "platform/mapped_file.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zelvora::platform {

namespace {

int LastError() {
  return static_cast<int>(::GetLastError());
}

}  // namespace

MappedFile::~MappedFile() {
  Unmap();
  if (mapping_ != 0) ::CloseHandle(reinterpret_cast<HANDLE>(mapping_));
  if (file_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(file_));
}

int MappedFile::Open(const std::string& path) {
  const HANDLE h = ::CreateFileW(WideFromText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  file_ = reinterpret_cast<std::intptr_t>(h);
  const HANDLE m = ::CreateFileMappingW(h, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (m == nullptr) return LastError();
  mapping_ = reinterpret_cast<std::intptr_t>(m);
  return 0;
}

int MappedFile::Map(std::int64_t offset, std::size_t length) {
  Unmap();
  // A length of 0 would make MapViewOfFile map everything up to the end, so an empty range gets no
  // view.
  if (length == 0) return 0;
  static const std::int64_t granularity = [] {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return static_cast<std::int64_t>(info.dwAllocationGranularity);
  }();
  // A view must start at a multiple of the granularity: with 65536, offset 70000 and length 100
  // give start 65536, full 4564 and data_ 4464 bytes into the view.
  const std::int64_t start = offset - offset % granularity;
  const std::size_t full = length + static_cast<std::size_t>(offset - start);
  void* view = ::MapViewOfFile(reinterpret_cast<HANDLE>(mapping_), FILE_MAP_READ,
                               static_cast<DWORD>(start >> 32),
                               static_cast<DWORD>(start & 0xFFFFFFFF), full);
  if (view == nullptr) return LastError();
  view_ = view;
  view_length_ = full;
  data_ = static_cast<const unsigned char*>(view) + (offset - start);
  return 0;
}

void MappedFile::Unmap() noexcept {
  if (view_ != nullptr) ::UnmapViewOfFile(view_);
  view_ = nullptr;
  data_ = nullptr;
}

}  // namespace zelvora::platform
