// Programs started by the tests that run real processes (POSIX only): a shell command in the
// background, waited for with a time limit.
#pragma once

#include <sys/types.h>

#include <string>

namespace zelvora::testing {

// Whether `tool` is on the PATH.
bool HasTool(const std::string& tool);

// Starts `command` under /bin/sh (exec'd, so the pid is the command's); with `own_group`, in
// a process group of its own.
pid_t Spawn(const std::string& command, bool own_group = false);

// Waits up to `seconds` for the process; its exit code (128 + the signal when a signal ended
// it), or -1 if it is still running.
int WaitExit(pid_t pid, int seconds);

// Ends the process if it runs (SIGTERM, SIGKILL after 5 s) and reaps it; sets `pid` to -1.
void StopProcess(pid_t& pid);

}  // namespace zelvora::testing
