/*
 * Runs shell tools against a private X display and turns their printed answers into numbers, which
 * is how a test sees and drives the viewer. The constructor waits for the window manager, so
 * StartViewer can rely on windows being framed. Queries and input go through Run, which sets
 * DISPLAY for each command. No window data is kept between calls: each one asks the display again,
 * so the answers follow moves and resizes.
 */
#include "desktop_session.h"

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "support/child_process.h"
#include "support/x_display.h"

namespace zelvora::testing {

namespace {

// Reads the integer after the first occurrence of the label: "Width: 640" with the label "Width:"
// gives 640, as atoi skips the spaces. A missing label gives 0, which a caller cannot tell from a
// real 0.
int Number(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return 0;
  return std::atoi(text.c_str() + at + label.size());
}

// The grey levels of ImageMagick's text format, one pixel a line: "x,y: (level...".
std::vector<int> GreyLevels(const std::string& text) {
  std::vector<int> levels;
  // The 3 steps over the colon, the space and the bracket, and atoi stops at the first character
  // that is no digit: "0,0: (240)" gives 240.
  for (std::size_t at = text.find(": ("); at != std::string::npos; at = text.find(": (", at + 1))
    levels.push_back(std::atoi(text.c_str() + at + 3));
  return levels;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so it runs at least once even with 0 seconds. A slow
  // condition can overrun the limit, because the time is looked at only between tests.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::string Eventually(const std::function<std::string()>& read, const std::string& expected,
                       double seconds) {
  std::string value;
  // The assignment inside the test keeps the latest reading, so after a timeout the caller can
  // show what was there instead.
  WaitUntil([&] { return (value = read()) == expected; }, seconds);
  return value;
}

std::string MissingDesktopTools() {
  for (const char* tool :
       {"Xvfb", "openbox", "xdotool", "xclip", "xwininfo", "xprop", "import", "convert"}) {
    if (!HasTool(tool)) return std::string("needs ") + tool + " (scripts/install-deps.sh test)";
  }
  return {};
}

DesktopSession::DesktopSession() {
  openbox_ = Spawn("env DISPLAY=" + display_.name() + " openbox >/dev/null 2>&1", true);
  // openbox announces itself on the root window once it manages windows; a window mapped
  // before that may stay unmapped. A loaded machine may take a while.
  const bool managing = WaitUntil(
      [&] { return Run("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q \"window id\"") == 0; }, 60);
  if (!managing) {
    // A constructor that throws gets no destructor call, so openbox has to be stopped here;
    // display_ is already built and is destroyed by the language.
    StopProcess(openbox_);
    throw std::runtime_error("no window manager came up on " + display_.name());
  }
}

DesktopSession::~DesktopSession() {
  StopProcess(viewer_);
  StopProcess(openbox_);
}

bool DesktopSession::StartViewer(const std::string& data_folder, const std::string& config_folder,
                                 bool as_nobody, const std::string& first_title) {
  // ZELVORA_VIEWER in the environment runs another build of the viewer with these tests.
  const char* other_viewer = std::getenv("ZELVORA_VIEWER");
  const std::string viewer = other_viewer != nullptr ? other_viewer : ZELVORA_VIEWER;
  const std::string user = as_nobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // The variables taken out of the environment could steer Qt to another platform or a Wayland
  // session instead of this display. The exec lets the viewer take the shell's place rather than
  // run as its child.
  viewer_ =
      Spawn(user + "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=" + display_.name() +
                " XDG_CONFIG_HOME='" + config_folder + "' XDG_RUNTIME_DIR='" + config_folder +
                "' sh -c \"cd '" + data_folder + "' && exec '" + viewer + "'\" >/dev/null 2>&1",
            true);
  // The window manager runs already (the constructor waited for it), so the viewer's window
  // is framed as soon as it is mapped.
  const unsigned long window = Window(first_title, 30);
  return window != 0 && WaitFramed(window, 30);
}

int DesktopSession::WaitViewer(int seconds) {
  const int code = WaitExit(viewer_, seconds);
  // Forgets the process once it has ended, so the destructor does not pass on a process id that
  // the system may have given to another program. After a timeout the id stays, and the destructor
  // still stops the viewer.
  if (code >= 0) viewer_ = -1;
  return code;
}

// The exit code is the shell's, so for a pipeline it is that of the last command. It is -1 if the
// pipe cannot be opened or the shell ends by a signal. Only standard output is collected.
int DesktopSession::Run(const std::string& command, std::string* output) const {
  const std::string full = "export DISPLAY=" + display_.name() + "; " + command;
  FILE* pipe = ::popen(full.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::array<char, 4096> buffer;
  std::string text;
  // Reads to the end before pclose, so a command with much output is not cut short or left blocked
  // on a full pipe.
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    text.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  if (output != nullptr) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DesktopSession::Xdotool(const std::string& arguments) const {
  Run("xdotool " + arguments + " >/dev/null 2>&1");
}

unsigned long DesktopSession::Window(const std::string& title, double seconds) const {
  // Tries ten times a second, with one try more than the count: 5 seconds make up to 51 searches
  // and 0 seconds make one, which is how a test asks whether a window is there now. The time the
  // searches take comes on top.
  for (int i = 0; i <= static_cast<int>(seconds * 10); ++i) {
    std::string out;
    // xdotool matches names as regular expressions; the anchors keep a longer title that merely
    // contains this one from matching. With several matches the first printed is taken.
    Run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null | head -1", &out);
    if (!out.empty()) return std::stoul(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

DesktopSession::Point DesktopSession::ClientCorner(unsigned long window) const {
  std::string out;
  Run("xwininfo -id " + std::to_string(window), &out);
  return {Number(out, "Absolute upper-left X:"), Number(out, "Absolute upper-left Y:")};
}

DesktopSession::Point DesktopSession::FrameCorner(unsigned long window) const {
  std::string out;
  Run("xwininfo -id " + std::to_string(window), &out);
  // The client's place inside the frame that the window manager put around it.
  return {Number(out, "Absolute upper-left X:") - Number(out, "Relative upper-left X:"),
          Number(out, "Absolute upper-left Y:") - Number(out, "Relative upper-left Y:")};
}

DesktopSession::Geometry DesktopSession::WindowGeometry(unsigned long window) const {
  std::string info, extents;
  Run("xwininfo -id " + std::to_string(window), &info);
  Run("xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS", &extents);
  Geometry geometry{Number(info, "Width:"), Number(info, "Height:")};
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  if (std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &geometry.left,
                  &geometry.right, &geometry.top, &geometry.bottom) != 4) {
    // A partly matched line may have filled some of the fields, so all four go back to 0.
    geometry.left = geometry.right = geometry.top = geometry.bottom = 0;
  }
  return geometry;
}

bool DesktopSession::WaitFramed(unsigned long window, double seconds) const {
  return WaitUntil(
      [&] {
        std::string info;
        Run("xwininfo -id " + std::to_string(window), &info);
        // A window can be viewable before its frame exists. A top extent above 0 tells that the
        // title bar has been added, and WindowGeometry gives 0 until then.
        return info.find("IsViewable") != std::string::npos && WindowGeometry(window).top > 0;
      },
      seconds);
}

std::string DesktopSession::WindowState(unsigned long window) const {
  std::string state;
  Run("xprop -id " + std::to_string(window) + " _NET_WM_STATE", &state);
  return state;
}

unsigned long DesktopSession::ActiveWindow() const {
  std::string out;
  Run("xdotool getactivewindow 2>/dev/null", &out);
  return out.empty() ? 0 : std::stoul(out);
}

std::vector<int> DesktopSession::GreyLevelsOf(unsigned long window, const std::string& crop) const {
  std::string out;
  // The crop is cut from the window's own picture, so its offsets count from the client area's
  // corner, and +repage drops them from the result.
  Run("import -window " + std::to_string(window) + " png:- | convert png:- -crop " + crop +
          " +repage -colorspace gray -depth 8 txt:-",
      &out);
  return GreyLevels(out);
}

std::vector<int> DesktopSession::GreyRow(unsigned long window, int y) const {
  // A window 640 wide and y 12 give the crop "640x1+0+12", one level for each pixel from left to
  // right.
  return GreyLevelsOf(window,
                      std::to_string(WindowGeometry(window).width) + "x1+0+" + std::to_string(y));
}

std::vector<int> DesktopSession::GreyColumn(unsigned long window, int x) const {
  return GreyLevelsOf(window, "1x" + std::to_string(WindowGeometry(window).height) + "+" +
                                  std::to_string(x) + "+0");
}

void DesktopSession::ClickAt(unsigned long window, int x, int y, int button, int repeat) const {
  const Point corner = ClientCorner(window);
  // Adds the client corner to reach screen coordinates: a corner at 100 and x 30 move the pointer
  // to 130. Negative values are allowed and reach the title bar above the client area. The short
  // sleep lets the pointer's arrival be handled before the button goes down.
  Xdotool("mousemove " + std::to_string(corner.x + x) + " " + std::to_string(corner.y + y) +
          " sleep 0.1 click --repeat " + std::to_string(repeat) + " --delay 80 " +
          std::to_string(button));
}

std::string DesktopSession::Clipboard() const {
  std::string out;
  // xclip waits for the clipboard's owner to answer, so the timeout keeps an unresponsive owner
  // from hanging the test; the text is then empty.
  Run("timeout 5 xclip -o -selection clipboard 2>/dev/null", &out);
  return out;
}

}  // namespace zelvora::testing
