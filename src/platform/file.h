// An open file of the system, closed by the destructor. Every call returns 0 or the system's
// error code (see os_error.h); files are always opened in binary mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/native_path.h"

namespace zelvora::platform {

// The line end of the system's own text files, as its settings-file functions write them:
// CR LF on Windows, LF on POSIX.
#ifdef _WIN32
inline constexpr std::string_view kSystemLineEnd = "\r\n";
#else
inline constexpr std::string_view kSystemLineEnd = "\n";
#endif

// Who may write a file that CreateForWriting makes anew.
enum class NewFileAccess {
  kUsual,      // 0666 less the umask on POSIX
  kOwnerOnly,  // 0600 on POSIX
};

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool is_open() const;

  // Opens an existing file for reading. Other programs may read it meanwhile but, where the
  // system has share modes, not write it (Windows gives them error 32). A folder is refused
  // with the system's access-denied code. `size` receives the file's size in bytes.
  int OpenForReading(const NativePath& path, std::int64_t& size);
  // The same without the size, for a file read to its end: one system call fewer. A folder in
  // the file's place is refused by the first read.
  int OpenForReading(const NativePath& path);
  // Creates `path` or truncates it, for writing; a symbolic link in the file's place is not
  // followed (POSIX gives ELOOP).
  int CreateForWriting(const NativePath& path, NewFileAccess access);
  // Opens an existing file for writing and truncates it, keeping its owner and mode.
  int OpenForRewriting(const NativePath& path);
  // Creates a new file with a unique name beside `target`, with `target`'s mode when it
  // exists (else the usual one), and stores its name in `temp_path`.
  int CreateTempBeside(const NativePath& target, NativePath& temp_path);

  // Reads up to `count` bytes at `position` into `buffer`, stopping early only at the end of
  // the file; `got` is how many were read.
  int ReadAt(std::int64_t position, void* buffer, std::size_t count, std::size_t& got) const;
  // Appends the rest of the file from the current position to `bytes`.
  int ReadToEnd(std::string& bytes) const;
  // Writes all of `bytes` at the current position, again after a signal cuts a write short.
  int WriteAll(std::string_view bytes);
  // Makes what was written durable (fsync; FlushFileBuffers).
  int Flush();
  // Closes and reports the close's own error; the file is closed afterwards either way.
  int Close();
  // Closes without reporting anything.
  void Abandon() noexcept;

 private:
  std::intptr_t handle_ = -1;  // a descriptor on POSIX, a HANDLE on Windows
};

// Renames `from` onto `to`, replacing an existing `to` in one step, and makes the rename
// durable (on POSIX by flushing the folder; on Windows by MOVEFILE_WRITE_THROUGH).
int ReplaceByRename(const NativePath& from, const NativePath& to);

// Removes a file; errors are ignored (used to clean up a temporary file).
void RemoveFile(const NativePath& path) noexcept;

}  // namespace zelvora::platform
