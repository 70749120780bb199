// Kills a child process at chosen points of its work. The child runs under ptrace, which
// stops it at the entry and at the exit of every system call; stop k of the work, not
// counting memory management and random-number calls, is kill point k. Between two points
// the child changes no file, so these points are every state the files can be in that another
// process could observe, and their number does not depend on the heap the child inherited.
#pragma once

#include <functional>

namespace zelvora::testing {

// Runs `work` in a child process to its end and returns how many system call stops it made.
// Fails the test (returns -1) when the child does not end normally with status 0.
int CountKillPoints(const std::function<void()>& work);

// Runs `work` in a child process and kills it with SIGKILL at stop `point` (1-based). Returns
// true when the child was killed, false when it ended before reaching that point.
bool KillAtPoint(const std::function<void()>& work, int point);

// Runs `work` in a child process without ptrace and kills it with SIGKILL after `micros`
// microseconds, which can land inside a long system call. Returns true when it was killed.
bool KillAfter(const std::function<void()>& work, int micros);

}  // namespace zelvora::testing
