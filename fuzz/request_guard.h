// What every fuzz target checks around the code under test: a request may fail only with the
// program's I/O error, and no request may leave a file handle open.
#pragma once

#include <functional>

namespace zelvora::fuzz {

// Runs `request`. Returns 0 when it succeeds and the error code when it raises EInOutError;
// any other exception aborts, which the fuzzer reports as a finding.
int CodeOf(const std::function<void()>& request);

// Aborts with `what` unless `condition` holds; unlike assert it is never compiled out.
void Require(bool condition, const char* what);

// Remembers the lowest free file handle on creation; Check() aborts when it has changed, i.e.
// when something in between left a handle open.
class HandleLeakCheck {
 public:
  HandleLeakCheck();
  void Check() const;

 private:
  int lowest_free_;
};

}  // namespace zelvora::fuzz
