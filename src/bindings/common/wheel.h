// Turns of the mouse wheel as a platform reports them, made into lines of the scroll bar.
#pragma once

namespace zelvora {

struct Binding;
class Control;

// Units of a platform's wheel report that make one notch (WHEEL_DELTA; Qt's angle delta).
inline constexpr int kWheelNotch = 120;
// The lines a notch moves where the system has no setting of its own.
inline constexpr int kWheelLinesPerNotch = 3;

class WheelTurns {
 public:
  // A turn of `delta` units, above 0 away from the user (towards the top). Each whole notch
  // moves `lines_per_notch` lines, the system's setting; below 0 it moves `page_lines`, a page,
  // and 0 moves nothing. Returns the lines to move, below 0 towards the top. A part of a notch
  // (a wheel without clicks) is kept until the turns add up to a whole one.
  int Lines(int delta, int lines_per_notch, int page_lines);

  // The wheel turned by `delta` with the pointer over `control`: the wheel move of the scroll
  // bar that the window's logic gives that control (a page being the bar's page step), through
  // the window's error display. False where the control has none: it scrolls as its own.
  bool Turn(Binding& binding, Control& control, int delta, int lines_per_notch);

 private:
  int rest_ = 0;
};

}  // namespace zelvora
