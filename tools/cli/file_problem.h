// A problem with a file the tool reads or writes: its message names the file and the reason,
// "/x/g_e.lib: File not found". The reason is the viewer's own message text where the viewer
// has one.
#pragma once

#include <stdexcept>
#include <string>

#include "dictionary/io_error.h"

namespace zelvora::tool {

class FileProblem : public std::runtime_error {
 public:
  FileProblem(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason) {}
};

// Runs `fn`, giving an I/O error of the viewer's reader the file's name; the reader's message
// text stays as it is.
template <typename Fn>
auto NamingFile(const std::string& path, Fn fn) {
  try {
    return fn();
  } catch (const EInOutError& e) {
    throw FileProblem(path, e.what());
  }
}

}  // namespace zelvora::tool
