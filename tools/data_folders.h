// Where lookup, grep and suggest look for the dictionaries when no --dir is given, after the
// current folder.
#pragma once

// The installed data folder, $PREFIX/share/zelvora, set by the build.
#ifndef ZELVORA_INSTALLED_DATA_DIR
#error "ZELVORA_INSTALLED_DATA_DIR must be defined by the build"
#endif

namespace zelvora::tool {

// Where the Debian package compiles the dictionaries.
inline constexpr const char* kPackageDataDir = "/var/lib/zelvora";
inline constexpr const char* kInstalledDataDir = ZELVORA_INSTALLED_DATA_DIR;

}  // namespace zelvora::tool
