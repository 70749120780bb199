/*
 * Passes the program's text to the shared path templates; BaseNameOf returns a view into its
 * argument, which must outlive it.
 */
#include "platform/path.h"

#include "platform/path_rules.h"

namespace zelvora::platform {

std::string FolderOf(std::string_view path) {
  return path_rules::FolderOf(path);
}

std::string_view BaseNameOf(std::string_view path) {
  return path_rules::BaseNameOf(path);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return path_rules::JoinPath(folder, name);
}

}  // namespace zelvora::platform
