#include "kill_points.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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

// A traced child and the number of the system call it last entered.
struct Trace {
  pid_t pid = -1;
  std::uint64_t entered = 0;
};

Trace StartTraced(const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(work, true);
  int status = 0;
  ::waitpid(pid, &status, 0);  // the child's own SIGSTOP
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  return Trace{pid};
}

// Calls that change no file and whose number varies from run to run are not kill points: how
// many memory calls the allocator makes depends on the heap the child inherited, and mkstemp
// asks for random bits again when it draws an unusable value. A kill at one of them leaves
// the same files as a kill at the call before.
bool IsUncountedCall(std::uint64_t nr) {
  switch (nr) {
    case SYS_getrandom:
    case SYS_brk:
    case SYS_mmap:
    case SYS_munmap:
    case SYS_mremap:
    case SYS_mprotect:
    case SYS_madvise:
      return true;
    default:
      return false;
  }
}

// Lets the child run to its next kill point: the entry or the exit of a counted call. Returns false
// when it ended instead; `status` then holds its wait status. Signals other than the call stops are
// passed on.
bool NextStop(Trace& trace, int& status) {
  const pid_t pid = trace.pid;
  int deliver = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    const int sig = WSTOPSIG(status);
    deliver = 0;
    if (sig == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
      // An exit stop reports no number; it belongs to the call entered last.
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) trace.entered = info.entry.nr;
      if (IsUncountedCall(trace.entered)) continue;
      return true;
    }
    if (sig != SIGTRAP) deliver = sig;  // SIGTRAP: the stop after an exec
  }
}

}  // namespace

int CountKillPoints(const std::function<void()>& work) {
  Trace trace = StartTraced(work);
  int status = 0;
  int points = 0;
  while (NextStop(trace, status)) ++points;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the child's work failed, wait status " << status;
    return -1;
  }
  return points;
}

bool KillAtPoint(const std::function<void()>& work, int point) {
  Trace trace = StartTraced(work);
  int status = 0;
  for (int k = 0; k < point; ++k) {
    if (!NextStop(trace, status)) return false;
  }
  ::kill(trace.pid, SIGKILL);
  ::waitpid(trace.pid, &status, 0);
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
