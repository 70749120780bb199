// The command-line tool's usage text and its usage error.
#pragma once

#include <stdexcept>
#include <string_view>

namespace zelvora::tool {

// A command line the tool does not understand; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The short synopsis printed with a usage error.
extern const std::string_view kUsage;
// The full help: every command and the glossary format.
extern const std::string_view kHelp;

}  // namespace zelvora::tool
