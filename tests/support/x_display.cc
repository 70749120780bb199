/*
 * Forks Xvfb, reads from a pipe the display number it chose, and stops the server in the
 * destructor.
 */
#include "support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include "support/child_process.h"

namespace zelvora::testing {

XvfbDisplay::XvfbDisplay(const std::string& screen) {
  int number_pipe[2];
  if (::pipe(number_pipe) != 0) throw std::runtime_error("no pipe for Xvfb's display number");
  xvfb_ = ::fork();
  if (xvfb_ == 0) {
    ::setpgid(0, 0);
    ::close(number_pipe[0]);
    ::dup2(number_pipe[1], 3);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             nullptr);
    ::_exit(127);
  }
  ::close(number_pipe[1]);
  std::string number;
  pollfd ready{number_pipe[0], POLLIN, 0};
  char c = 0;
  // Each byte may take 30 s. If Xvfb cannot start, its end of the pipe closes and read returns 0,
  // which ends the loop without waiting.
  while (::poll(&ready, 1, 30000) > 0 && ::read(number_pipe[0], &c, 1) == 1 && c != '\n')
    number += c;
  ::close(number_pipe[0]);
  if (number.empty()) {
    // A constructor that throws gets no destructor call, so the child is reaped here.
    StopProcess(xvfb_);
    throw std::runtime_error("Xvfb did not start");
  }
  name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  StopProcess(xvfb_);
}

}  // namespace zelvora::testing
