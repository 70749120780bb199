// The program's entry: the start-up in the program's own folder from its command line, the
// event loop and the shutdown; an error that escapes them goes to the last-resort box and exit
// code 1.
#include "bindings/win32/application.h"
#include "bindings/win32/start_host.h"
#include "bindings/win32/win32_api.h"
#include "shell/last_resort.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  zelvora::EnterProgramFolder();
  zelvora::Win32StartHost host;
  return zelvora::RunWithLastResort(
      [&host] { return zelvora::StartProgram(zelvora::CommandLineArguments(), host); },
      zelvora::ShowLastResortBox);
}
