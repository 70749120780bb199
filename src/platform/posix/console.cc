/*
 * Asks isatty about standard error; a failed query counts as no terminal.
 */
#include "platform/console.h"

#include <unistd.h>

namespace zelvora::platform {

bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

void UseBinaryStandardStreams() {}

}  // namespace zelvora::platform
