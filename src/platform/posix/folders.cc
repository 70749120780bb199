/*
 * Answers folder and link questions with direct system calls and picks the program's folders from
 * the environment, with fallbacks. Failures come back as errno, or as the unchanged path or the
 * fallback where the function returns a path. The settings folder is only named here, not created,
 * while UserTempFolder creates its own folder when XDG_RUNTIME_DIR gives none.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace zelvora::platform {

bool IsFolder(const NativePath& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int MakeFolders(const NativePath& path) {
  const std::string& folder = path.native();
  // The usual case, a folder that is there already, costs one stat instead of a mkdir per
  // folder from the root down.
  if (IsFolder(path)) return 0;
  // For "/a/b" the steps are "/a" and then "/a/b", where no slash is left and the loop ends. The
  // search starts at 1 so that a leading slash does not yield an empty first step. EEXIST is
  // passed over, as the upper folders usually exist.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string step = folder.substr(0, slash);
    if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) return 0;
  }
}

int CheckWritable(const NativePath& path) {
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

NativePath ResolveLink(const NativePath& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  // A link whose target is missing cannot be resolved and stays as it is.
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return NativePath::FromNative(resolved);
}

NativePath RunningProgramFile(std::string_view fallback) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return NativePath(fallback);
  // readlink writes no terminator, so the string is built from the returned length.
  return NativePath::FromNative(std::string(buffer, static_cast<std::size_t>(n)));
}

NativePath SettingsFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return NativePath::FromNative(xdg);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw != nullptr ? pw->pw_dir : ".";
  }
  return NativePath::FromNative(std::string(home) + "/.config");
}

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

int UserTempFolder(NativePath& folder, NativePath& failed_path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    folder = NativePath::FromNative(WithSlash(runtime));
    return 0;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string private_folder = WithSlash(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  private_folder += "zelvora-" + std::to_string(::getuid());
  // Set before the first call that can fail, so that each error return below names the folder;
  // success clears it again.
  failed_path = NativePath::FromNative(private_folder);
  if (::mkdir(private_folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  struct stat st {};
  // mkdir also reports EEXIST for a file or a link, so the entry itself is examined; lstat does
  // not follow a link. A mode of 0750 leaves 050 under the mask 077 and is refused.
  if (::lstat(private_folder.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return EACCES;
  folder = NativePath::FromNative(WithSlash(private_folder));
  failed_path = NativePath();
  return 0;
}

}  // namespace zelvora::platform
