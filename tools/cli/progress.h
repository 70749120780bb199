// Progress of a long build on a terminal: one line on standard error, rewritten in place.
// Silent when standard error is not a terminal, so logs and tests see only the summary.
#pragma once

#include <string>

namespace zelvora::tool {

class Progress {
 public:
  Progress();
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Shows "what NN%"; a fraction below 0 shows `what` alone.
  void Show(const std::string& what, double fraction = -1.0);
  // Clears the line.
  void Done();

 private:
  bool on_terminal_;
  bool shown_ = false;
  int last_percent_ = -1;
  std::string last_what_;
};

}  // namespace zelvora::tool
