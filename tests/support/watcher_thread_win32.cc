// GoogleTest's thread-local watcher, started at the beginning of a Windows test program instead
// of during its last test.
//
// On Windows GoogleTest keeps a watcher thread for every thread that uses one of its
// thread-locals (a SCOPED_TRACE, a failed assertion), started the first time the thread does.
// Wine 8's 32-bit ntdll sets a new thread's %gs only after the thread's set-up with the server;
// a process that exits inside that window has the thread killed by the server's SIGQUIT, Wine's
// handlers fault twice, and the kernel ends the process with 139 after its tests have passed.
// In a test of a few milliseconds the watcher starts just before the exit, and a loaded machine
// widens the window. The global environment below starts the main thread's watcher before the
// first test and waits until the thread has run its DLL_THREAD_ATTACH callbacks, which the
// loader calls after that set-up.
//
// This file is compiled into each test program (a static library's object would be dropped by
// the linker, since nothing refers to it).
#include <gtest/gtest.h>

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#include <windows.h>

namespace zelvora::testing {
namespace {

// Threads of this process that have passed DLL_THREAD_ATTACH (a constant-initialised count, so
// that a thread started before the static constructors is counted too).
volatile LONG attached_threads = 0;

void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH) ::InterlockedIncrement(&attached_threads);
}

class WatcherThreadStarted : public ::testing::Environment {
 public:
  void SetUp() override {
    const LONG before = attached_threads;
    {
      // The main thread's first use of GoogleTest's thread-locals starts its watcher.
      SCOPED_TRACE("starting GoogleTest's thread-local watcher");
    }
    const ULONGLONG deadline = ::GetTickCount64() + 10000;
    while (attached_threads == before) {
      if (::GetTickCount64() > deadline) {
        ADD_FAILURE() << "GoogleTest started no thread-local watcher within 10 s";
        return;
      }
      ::Sleep(1);
    }
  }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WatcherThreadStarted);

}  // namespace
}  // namespace zelvora::testing

// The loader calls the callbacks listed between the C runtime's __xl_a and __xl_z markers in
// .CRT$XL?; "used" keeps the otherwise unreferenced pointer.
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK zelvora_watcher_thread_event = zelvora::testing::OnThreadEvent;
