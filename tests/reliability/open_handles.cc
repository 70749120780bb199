/*
 * Counts the entries of /proc/self/fd, skipping "." and "..", so that equal counts before and
 * after some work show no net growth.
 */
#include "open_handles.h"

#include <dirent.h>

#include <stdexcept>

namespace zelvora::testing {

int OpenHandleCount() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) throw std::runtime_error("cannot list /proc/self/fd");
  int count = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (e->d_name[0] != '.') ++count;
  }
  ::closedir(dir);
  return count - 1;  // the listing's own handle
}

}  // namespace zelvora::testing
