// The folder part of a file's path, shared by the writers and the error rule.
#pragma once

#include <string>
#include <string_view>

namespace zelvora {

// The folder that holds `path`: "." for a bare name, "/" for a file in the root.
std::string FolderOf(std::string_view path);

// True when `path` names an existing folder.
bool IsFolder(const std::string& path);

}  // namespace zelvora
