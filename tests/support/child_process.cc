/*
 * Runs shell commands for the tests and polls for their end, so that a hanging program costs a
 * bounded time.
 */
#include "support/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zelvora::testing {

bool HasTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::string& command, bool own_group) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (own_group) ::setpgid(0, 0);
    ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    ::_exit(127);
  }
  return pid;
}

int WaitExit(pid_t pid, int seconds) {
  // Twenty polls of 50 ms make a second; with 0 seconds the process is not looked at and -1 comes
  // back.
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

void StopProcess(pid_t& pid) {
  // To kill, 0 and -1 mean whole groups of processes.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  if (WaitExit(pid, 5) < 0) {
    ::kill(pid, SIGKILL);
    WaitExit(pid, 5);
  }
  pid = -1;
}

}  // namespace zelvora::testing
