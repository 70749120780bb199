// Counts the process's open file handles, to show that failing requests leak none.
#pragma once

namespace zelvora::testing {

// The number of entries of /proc/self/fd (the handle used to list them not counted).
int OpenHandleCount();

}  // namespace zelvora::testing
