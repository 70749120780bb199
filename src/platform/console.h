// The standard streams of the command-line tools.
#pragma once

namespace zelvora::platform {

// True when standard error is a terminal, so that progress may be drawn on it.
bool StandardErrorIsTerminal();

// Puts standard input and output into binary mode, so that the tools write "\n" and read
// their input unchanged on Windows as well (a no-op on POSIX).
void UseBinaryStandardStreams();

}  // namespace zelvora::platform
