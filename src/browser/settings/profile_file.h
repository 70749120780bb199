// A settings file in the INI form, read and written one value at a time. A write changes only
// the value of its own key and keeps every other byte of the file; it replaces the file
// atomically, so that a crash or a full disk leaves the old file or the new one, never a
// truncated one. A writable file in a folder that allows no new file is written in place
// instead. (Qt's QSettings reorders keys and drops comments, so it does not fit.)
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/native_path.h"

namespace zelvora {

// A refused write: "Unable to write to NAME".
class EIniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Values read are cut to this many characters.
inline constexpr std::size_t kProfileValueLimit = 1023;

class ProfileFile {
 public:
  // `path` is where the file lives; `name` is how error messages name it.
  ProfileFile(platform::NativePath path, std::string name)
      : path_(std::move(path)), name_(std::move(name)) {}

  // The value of `key` in `section`, or `fallback` when the file, the section or the key is
  // missing or the file cannot be read. Section and key names ignore letter case; spaces and
  // tabs around the value and one pair of enclosing quotes are dropped.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // The value read as a signed 32-bit integer; `fallback` when missing or not an integer.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Replaces the value of `key`, creating the file, its folder, the section and the key when
  // missing. Raises EIniFileError when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) const;

 private:
  platform::NativePath path_;
  std::string name_;
};

}  // namespace zelvora
