/*
 * Works on the text of a path for the folder split, and calls stat(), which follows symbolic
 * links, for the folder test.
 */
#include "dictionary/file_path.h"

#include <sys/stat.h>

namespace zelvora {

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace zelvora
