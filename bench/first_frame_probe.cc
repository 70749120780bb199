// Starts the viewer under an X server and reports when its main window is first mapped (the
// first shown frame: nothing draws earlier and Qt paints right after) and its peak resident
// memory. Usage: zelvora_first_frame_probe VIEWER FOLDER [ARGUMENT...]; prints
// "milliseconds<TAB>peak KB". The arguments go to the viewer (a word to look up, say).
// The viewer runs in FOLDER, where its dictionaries are; it is ended with SIGTERM.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s VIEWER FOLDER [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X server\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(argv[2]) != 0) _exit(127);
    // The viewer's own arguments: its name, then whatever follows the folder.
    argv[2] = argv[1];
    execv(argv[1], argv + 2);
    _exit(127);
  }
  double ms = -1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
    std::free(event);
    if (mapped) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count();
      break;
    }
  }
  // Let the window finish its first paint before the peak is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long peak = PeakResidentKb(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  xcb_disconnect(x);
  std::printf("%.1f\t%ld\n", ms, peak);
  return ms < 0 ? 1 : 0;
}
