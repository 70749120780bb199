// Measures a window's response to keys from outside, as a user sees it: sends each key press
// with XTest to the X server and watches the window (and its child windows) with the Damage
// extension, timing the first and the last drawing after the press.
//
// Usage: zelvora_keystroke_probe [--quiet-ms=N] WINDOW STEP...
//   WINDOW  the window's id (decimal or 0x hex), as `xdotool search` prints it; it must have
//           the keyboard focus.
//   STEP    LABEL:KEYSYM or LABEL:KEYSYM*COUNT, e.g. "character:h" or "down:Down*20"; keys
//           of the label "-" are sent but not counted.
// Prints one line per label, in the order first seen:
//   label  keys  first-median  first-p90  last-median  last-p90  passes-median  undrawn
// in milliseconds from the press. A key's drawing is over when nothing is drawn for the quiet
// time (40 ms unless told); then the key is released and the release's drawing is awaited too,
// without being counted. "Passes" counts the separate bursts of drawing after the press
// (drawings more than 0.3 ms apart); "undrawn" the keys after which nothing was drawn, which
// the other figures leave out.
//
// The caret's blinking is not part of any key: a lone drawing no wider than the caret that
// comes more than 2 ms after the previous one is not counted.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Drawing {
  double at_ms;  // from the press
  int width;
};

struct Step {
  std::string label;
  KeyCode key;
};

struct Figures {
  std::vector<double> first, last, passes;
  int undrawn = 0;  // keys after which nothing was drawn
};

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

class Probe {
 public:
  Probe(Display* display, Window window, double quiet_ms) : display_(display), quiet_ms_(quiet_ms) {
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      std::fprintf(stderr, "the X server has no Damage extension\n");
      std::exit(2);
    }
    int major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &error_base, &error_base, &major, &minor)) {
      std::fprintf(stderr, "the X server has no XTest extension\n");
      std::exit(2);
    }
    Watch(window);
    XSync(display_, False);
    Drain(Clock::now());  // the first report of each damage object covers the whole window
  }

  // Presses and releases one key; returns the drawings after the press.
  std::vector<Drawing> Press(KeyCode key) {
    Settle();
    std::vector<Drawing> drawings;
    const Clock::time_point start = Clock::now();
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XFlush(display_);
    Collect(start, &drawings);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XFlush(display_);
    Collect(Clock::now(), nullptr);
    return drawings;
  }

 private:
  // Every window of the tree: a program may draw into child windows (xterm does).
  void Watch(Window window) {
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) != 0) {
      for (unsigned int i = 0; i < count; ++i) Watch(children[i]);
      if (children != nullptr) XFree(children);
    }
  }

  // Reads the events that have arrived, noting drawings at their arrival relative to `start`;
  // true when there was a drawing.
  bool Drain(Clock::time_point start, std::vector<Drawing>* drawings = nullptr) {
    const double at = MillisecondsBetween(start, Clock::now());
    bool drawn = false;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != damage_event_ + XDamageNotify) continue;
      drawn = true;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (drawings != nullptr) drawings->push_back({at, damage.area.width});
    }
    return drawn;
  }

  // Waits until nothing has been drawn for the quiet time (at most a second in all).
  void Collect(Clock::time_point start, std::vector<Drawing>* drawings) {
    Clock::time_point last = Clock::now();
    const Clock::time_point give_up = last + std::chrono::seconds(1);
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
      if (Drain(start, drawings)) last = Clock::now();
      const double left = quiet_ms_ - MillisecondsBetween(last, Clock::now());
      if (left <= 0 || Clock::now() > give_up) return;
      poll(&fd, 1, static_cast<int>(left) + 1);
    }
  }

  void Settle() { Collect(Clock::now(), nullptr); }

  Display* display_;
  double quiet_ms_;
  int damage_event_ = 0;
};

// The drawings that belong to the key: without the caret's lone blinks.
std::vector<Drawing> WithoutBlinks(const std::vector<Drawing>& drawings) {
  constexpr int kCaretWidth = 3;
  std::vector<Drawing> kept;
  double previous = 0;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Drawing& d = drawings[i];
    const bool alone_before = d.at_ms - previous > 2.0;
    const bool alone_after = i + 1 == drawings.size() || drawings[i + 1].at_ms - d.at_ms > 2.0;
    previous = d.at_ms;
    if (d.width <= kCaretWidth && alone_before && alone_after) continue;
    kept.push_back(d);
  }
  return kept;
}

}  // namespace

int main(int argc, char** argv) {
  double quiet_ms = 40;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    if (std::strncmp(argv[arg], "--quiet-ms=", 11) == 0) quiet_ms = std::atof(argv[arg] + 11);
  }
  if (argc - arg < 2) {
    std::fprintf(stderr, "usage: %s [--quiet-ms=N] WINDOW LABEL:KEYSYM[*COUNT]...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X server\n");
    return 2;
  }
  const Window window = std::strtoul(argv[arg++], nullptr, 0);

  std::vector<Step> steps;
  for (; arg < argc; ++arg) {
    const std::string step_arg = argv[arg];
    const std::size_t colon = step_arg.find(':');
    if (colon == std::string::npos) {
      std::fprintf(stderr, "bad step: %s\n", step_arg.c_str());
      return 2;
    }
    std::string key = step_arg.substr(colon + 1);
    int count = 1;
    if (const std::size_t star = key.find('*'); star != std::string::npos) {
      count = std::atoi(key.c_str() + star + 1);
      key.resize(star);
    }
    const KeySym sym = XStringToKeysym(key.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
      std::fprintf(stderr, "no key for %s\n", key.c_str());
      return 2;
    }
    for (int i = 0; i < count; ++i) steps.push_back({step_arg.substr(0, colon), code});
  }

  Probe probe(display, window, quiet_ms);
  std::vector<std::string> order;
  std::map<std::string, Figures> figures;
  for (const Step& step : steps) {
    const std::vector<Drawing> drawings = WithoutBlinks(probe.Press(step.key));
    if (step.label == "-") continue;
    if (!figures.count(step.label)) order.push_back(step.label);
    Figures& f = figures[step.label];
    if (drawings.empty()) {
      ++f.undrawn;
      continue;
    }
    f.first.push_back(drawings.front().at_ms);
    f.last.push_back(drawings.back().at_ms);
    int passes = 1;
    for (std::size_t i = 1; i < drawings.size(); ++i) {
      if (drawings[i].at_ms - drawings[i - 1].at_ms > 0.3) ++passes;
    }
    f.passes.push_back(passes);
  }
  for (const std::string& label : order) {
    const Figures& f = figures[label];
    std::printf("%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.0f\t%d\n", label.c_str(), f.first.size(),
                Quantile(f.first, 0.5), Quantile(f.first, 0.9), Quantile(f.last, 0.5),
                Quantile(f.last, 0.9), Quantile(f.passes, 0.5), f.undrawn);
  }
  XCloseDisplay(display);
  return 0;
}
