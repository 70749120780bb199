#include "platform/console.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace zelvora::platform {

bool StandardErrorIsTerminal() {
  return ::_isatty(::_fileno(stderr)) != 0;
}

// The C runtime starts the streams in text mode, which would print "\r\n" for every "\n".
void UseBinaryStandardStreams() {
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stdout), _O_BINARY);
}

}  // namespace zelvora::platform
