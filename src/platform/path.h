// File names as the system spells them: "/" on POSIX; "\" or "/", and drive letters such as
// "C:", on Windows.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::platform {

// The separator that JoinPath puts between a folder and a name.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The folder that holds `path`: "." for a bare name, the root for a file in the root ("/";
// "C:\" or "C:" on Windows).
std::string FolderOf(std::string_view path);

// The name after the last separator (and after a drive's ":" on Windows).
std::string_view BaseNameOf(std::string_view path);

// `folder` and `name` joined by one separator.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace zelvora::platform
