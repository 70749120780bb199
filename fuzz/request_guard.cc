/*
 * Turns the outcome of a request into an error code or an abort, and detects leaked handles by
 * comparing the lowest free descriptor before and after.
 */
#include "request_guard.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "dictionary/io_error.h"

namespace zelvora::fuzz {

int CodeOf(const std::function<void()>& request) {
  try {
    request();
  } catch (const EInOutError& e) {
    return e.code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unexpected exception: %s\n", e.what());
    std::abort();
  }
  return 0;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

namespace {

int LowestFreeHandle() {
  // dup returns the lowest free number: with 0 to 4 open it gives 5, and 6 once a request has left
  // 5 open.
  int fd = ::dup(STDERR_FILENO);
  Require(fd >= 0, "dup of stderr failed");
  ::close(fd);
  return fd;
}

}  // namespace

HandleLeakCheck::HandleLeakCheck() : lowest_free_(LowestFreeHandle()) {}

void HandleLeakCheck::Check() const {
  Require(LowestFreeHandle() == lowest_free_, "file handle leaked");
}

}  // namespace zelvora::fuzz
