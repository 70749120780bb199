// How the system splits a file name into folder and name, for the program's text (char) and for
// the system's own form of a name (wchar_t on Windows): "/" on POSIX; "\" or "/", and drive
// letters such as "C:", on Windows. The rules are the same for both forms of a name, so they
// are written once.
#pragma once

#include <string>
#include <string_view>

#include "platform/path.h"

namespace zelvora::platform::path_rules {

template <typename Char>
constexpr bool IsSeparator(Char c) {
#ifdef _WIN32
  return c == Char('\\') || c == Char('/');
#else
  return c == Char('/');
#endif
}

template <typename Char>
std::size_t LastSeparator(std::basic_string_view<Char> path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i - 1;
  }
  return std::basic_string_view<Char>::npos;
}

// Where the folder part of `path` ends: the position after a drive's ":" on Windows (so that
// "C:name" lies in "C:"), else npos.
template <typename Char>
std::size_t DriveEnd(std::basic_string_view<Char> path) {
#ifdef _WIN32
  if (path.size() >= 2 && path[1] == Char(':')) return 2;
#else
  (void)path;
#endif
  return std::basic_string_view<Char>::npos;
}

// The folder that holds `path`: "." for a bare name, the root for a file in the root ("/";
// "C:\" or "C:" on Windows).
template <typename Char>
std::basic_string<Char> FolderOf(std::basic_string_view<Char> path) {
  constexpr std::size_t npos = std::basic_string_view<Char>::npos;
  const std::size_t cut = LastSeparator(path);
  const std::size_t drive = DriveEnd(path);
  if (cut == npos) {
    if (drive == npos) return std::basic_string<Char>(1, Char('.'));
    return std::basic_string<Char>(path.substr(0, drive));
  }
  // A file in a root keeps the root's separator: "/" or "C:\".
  const std::size_t root = drive == npos ? 0 : drive;
  return std::basic_string<Char>(path.substr(0, cut == root ? cut + 1 : cut));
}

// The name after the last separator (and after a drive's ":" on Windows).
template <typename Char>
std::basic_string_view<Char> BaseNameOf(std::basic_string_view<Char> path) {
  constexpr std::size_t npos = std::basic_string_view<Char>::npos;
  std::size_t cut = LastSeparator(path);
  if (cut == npos && DriveEnd(path) != npos) cut = 1;
  return cut == npos ? path : path.substr(cut + 1);
}

// `folder` and `name` joined by one separator.
template <typename Char>
std::basic_string<Char> JoinPath(std::basic_string_view<Char> folder,
                                 std::basic_string_view<Char> name) {
  std::basic_string<Char> joined(folder);
  if (!joined.empty() && !IsSeparator(joined.back())) joined += Char(kPathSeparator);
  joined.append(name);
  return joined;
}

}  // namespace zelvora::platform::path_rules
