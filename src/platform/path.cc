#include "platform/path.h"

namespace zelvora::platform {

namespace {

// Where the folder part of `path` ends: the position after a drive's ":" on Windows (so that
// "C:name" lies in "C:"), else npos.
std::size_t DriveEnd(std::string_view path) {
#ifdef _WIN32
  if (path.size() >= 2 && path[1] == ':') return 2;
#else
  (void)path;
#endif
  return std::string_view::npos;
}

}  // namespace

std::string FolderOf(std::string_view path) {
  const std::size_t cut = path.find_last_of(kPathSeparators);
  const std::size_t drive = DriveEnd(path);
  if (cut == std::string_view::npos) {
    return drive == std::string_view::npos ? "." : std::string(path.substr(0, drive));
  }
  // A file in a root keeps the root's separator: "/" or "C:\".
  const std::size_t root = drive == std::string_view::npos ? 0 : drive;
  return std::string(path.substr(0, cut == root ? cut + 1 : cut));
}

std::string_view BaseNameOf(std::string_view path) {
  std::size_t cut = path.find_last_of(kPathSeparators);
  if (cut == std::string_view::npos && DriveEnd(path) != std::string_view::npos) cut = 1;
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && kPathSeparators.find(joined.back()) == std::string_view::npos) {
    joined += kPathSeparator;
  }
  joined.append(name);
  return joined;
}

}  // namespace zelvora::platform
