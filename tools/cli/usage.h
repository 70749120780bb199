// The command-line tool's usage text and its usage error.
#pragma once

#include <stdexcept>
#include <string>

namespace zelvora::tool {

// A command line the tool does not understand; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The short synopsis printed with a usage error: every command's synopses from the command
// table, then the help options.
const std::string& UsageText();
// The full help: every command in its part, the glossary format and the exit status.
const std::string& HelpText();

}  // namespace zelvora::tool
