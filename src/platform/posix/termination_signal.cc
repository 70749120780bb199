#include "platform/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace zelvora::platform {

namespace {

// The write end of the pipe that the signal handler wakes the event loop through.
int signal_write_fd = -1;
// The handler that was installed before, restored at the end.
struct sigaction previous_action {};

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  (void)!::write(signal_write_fd, &byte, 1);
}

}  // namespace

TerminationPipe::TerminationPipe() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) {
    throw std::runtime_error("Cannot watch for the end of the session");
  }
  signal_write_fd = fds_[0];
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previous_action);
}

TerminationPipe::~TerminationPipe() {
  ::sigaction(SIGTERM, &previous_action, nullptr);
  signal_write_fd = -1;
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void TerminationPipe::Drain() {
  char byte;
  (void)!::read(fds_[1], &byte, 1);
}

}  // namespace zelvora::platform
