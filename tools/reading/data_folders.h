// Where lookup, grep and suggest look for the dictionaries when no --dir is given.
#pragma once

#include <string>
#include <vector>

// The installed data folder, $PREFIX/share/zelvora, set by the build.
#ifndef ZELVORA_INSTALLED_DATA_DIR
#error "ZELVORA_INSTALLED_DATA_DIR must be defined by the build"
#endif

namespace zelvora::tool {

// Where the Debian package compiles the dictionaries.
inline constexpr const char* kPackageDataDir = "/var/lib/zelvora";
inline constexpr const char* kInstalledDataDir = ZELVORA_INSTALLED_DATA_DIR;

// The folders in the order they are tried: on Linux the current folder, the package's folder
// and the installed data folder; on Windows, where the zip puts the dictionaries beside the
// programs, the current folder and then the folder of zelvora-dict.exe itself.
std::vector<std::string> DefaultDataFolders();

}  // namespace zelvora::tool
