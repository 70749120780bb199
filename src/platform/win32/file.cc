#include "platform/file.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <climits>

namespace zelvora::platform {

namespace {

HANDLE handle_of(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

int LastError() {
  return static_cast<int>(::GetLastError());
}

// Opens with CreateFileW; stores the handle or returns the error.
int Open(std::intptr_t& handle, const NativePath& path, DWORD access, DWORD share,
         DWORD disposition) {
  const HANDLE h = ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  handle = reinterpret_cast<std::intptr_t>(h);
  return 0;
}

// One ReadFile or WriteFile moves at most this much, so that the count fits a DWORD.
constexpr std::size_t kMaxTransfer = 1u << 30;

}  // namespace

bool File::is_open() const {
  return handle_ != -1;
}

// Deny-write share mode: others may read the dictionary while it is open, a writer gets 32.
// A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS and gives 5.
int File::OpenForReading(const NativePath& path, std::int64_t& size) {
  Abandon();
  if (const int err = Open(handle_, path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)) return err;
  LARGE_INTEGER s;
  if (!::GetFileSizeEx(handle_of(handle_), &s)) {
    const int err = LastError();
    Abandon();
    return err;
  }
  size = s.QuadPart;
  return 0;
}

int File::OpenForReading(const NativePath& path) {
  Abandon();
  return Open(handle_, path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

// Windows has no mode bits to give; a new file takes the folder's permissions, which for the
// user's own folders are private to the user already.
int File::CreateForWriting(const NativePath& path, NewFileAccess) {
  Abandon();
  return Open(handle_, path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

int File::OpenForRewriting(const NativePath& path) {
  Abandon();
  return Open(handle_, path, GENERIC_WRITE, FILE_SHARE_READ, TRUNCATE_EXISTING);
}

int File::CreateTempBeside(const NativePath& target, NativePath& temp_path) {
  Abandon();
  // CREATE_NEW refuses a name that exists, so a clash only costs another try.
  const unsigned base = static_cast<unsigned>(::GetCurrentProcessId()) * 7919u + ::GetTickCount();
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const NativePath name = target.WithSuffix(".tmp-" + std::to_string(base + attempt * 104729u));
    const int err = Open(handle_, name, GENERIC_WRITE, 0, CREATE_NEW);
    if (err == 0) {
      temp_path = name;
      return 0;
    }
    if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) return err;
  }
  return ERROR_FILE_EXISTS;
}

int File::ReadAt(std::int64_t position, void* buffer, std::size_t count, std::size_t& got) const {
  auto* out = static_cast<char*>(buffer);
  got = 0;
  while (got < count) {
    const std::uint64_t at = static_cast<std::uint64_t>(position) + got;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD want = static_cast<DWORD>(std::min(count - got, kMaxTransfer));
    DWORD n = 0;
    if (!::ReadFile(handle_of(handle_), out + got, want, &n, &where)) {
      const int err = LastError();
      if (err == ERROR_HANDLE_EOF) break;
      return err;
    }
    if (n == 0) break;
    got += n;
  }
  return 0;
}

int File::ReadToEnd(std::string& bytes) const {
  char buffer[4096];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(handle_of(handle_), buffer, sizeof buffer, &n, nullptr)) return LastError();
    if (n == 0) return 0;
    bytes.append(buffer, n);
  }
}

int File::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD want = static_cast<DWORD>(std::min(bytes.size(), kMaxTransfer));
    DWORD n = 0;
    if (!::WriteFile(handle_of(handle_), bytes.data(), want, &n, nullptr)) return LastError();
    bytes.remove_prefix(n);
  }
  return 0;
}

int File::Flush() {
  return ::FlushFileBuffers(handle_of(handle_)) ? 0 : LastError();
}

int File::Close() {
  if (handle_ == -1) return 0;
  const HANDLE h = handle_of(handle_);
  handle_ = -1;
  return ::CloseHandle(h) ? 0 : LastError();
}

void File::Abandon() noexcept {
  if (handle_ != -1) ::CloseHandle(handle_of(handle_));
  handle_ = -1;
}

// rename() fails onto an existing file on Windows, and ReplaceFile fails when the target is
// missing; MoveFileEx does both, and write-through returns only once the move is on the disk.
int ReplaceByRename(const NativePath& from, const NativePath& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastError();
  }
  return 0;
}

void RemoveFile(const NativePath& path) noexcept {
  ::DeleteFileW(path.c_str());
}

}  // namespace zelvora::platform
