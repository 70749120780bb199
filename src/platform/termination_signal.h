// SIGTERM turned into a readable byte, so that an event loop can watch for it on a descriptor.
// POSIX only: on Windows the end of a session arrives as window messages.
#pragma once

namespace zelvora::platform {

// One at a time: the signal handler has one pipe to write to.
class TerminationPipe {
 public:
  // Installs the handler; raises std::runtime_error when no pipe can be made.
  TerminationPipe();
  // Restores the previous handler and closes the pipe.
  ~TerminationPipe();
  TerminationPipe(const TerminationPipe&) = delete;
  TerminationPipe& operator=(const TerminationPipe&) = delete;

  // The descriptor that becomes readable when SIGTERM arrived.
  int read_descriptor() const { return fds_[1]; }
  // Takes the signal's byte off the pipe.
  void Drain();

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace zelvora::platform
