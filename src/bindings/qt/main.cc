// The program's entry: the command line, then the start-up, the event loop and the shutdown;
// an error that escapes them goes to the last-resort box and exit code 1.
#include <string>
#include <vector>

#include "bindings/qt/last_resort.h"
#include "bindings/qt/start_host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  zelvora::QtStartHost host(argc, argv);
  return zelvora::RunWithLastResort([&] { return zelvora::StartProgram(arguments, host); });
}
