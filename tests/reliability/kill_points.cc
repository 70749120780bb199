#include "kill_points.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zelvora::testing {

namespace {

// The child's side: wait for the tracer, do the work, end without running exit handlers of
// the test process.
[[noreturn]] void RunChild(const std::function<void()>& work, bool traced) {
  if (traced) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
  }
  try {
    work();
  } catch (...) {
    ::_exit(3);
  }
  ::_exit(0);
}

pid_t StartTraced(const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(work, true);
  int status = 0;
  ::waitpid(pid, &status, 0);  // the child's own SIGSTOP
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  return pid;
}

// Lets the child run to its next system call stop. Returns false when it ended instead;
// `status` then holds its wait status. Signals other than the call stops are passed on.
bool NextStop(pid_t pid, int& status) {
  int deliver = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    const int sig = WSTOPSIG(status);
    if (sig == (SIGTRAP | 0x80)) return true;
    deliver = sig == SIGTRAP ? 0 : sig;  // SIGTRAP: the stop after an exec
  }
}

}  // namespace

int CountKillPoints(const std::function<void()>& work) {
  const pid_t pid = StartTraced(work);
  int status = 0;
  int points = 0;
  while (NextStop(pid, status)) ++points;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the child's work failed, wait status " << status;
    return -1;
  }
  return points;
}

bool KillAtPoint(const std::function<void()>& work, int point) {
  const pid_t pid = StartTraced(work);
  int status = 0;
  for (int k = 0; k < point; ++k) {
    if (!NextStop(pid, status)) return false;
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return true;
}

bool KillAfter(const std::function<void()>& work, int micros) {
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(work, false);
  std::this_thread::sleep_for(std::chrono::microseconds(micros));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace zelvora::testing
