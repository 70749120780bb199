// A scroll bar: a position kept within Min ... Max, line and page steps, and OnChange raised
// inside whichever setter or user move changed the position.
#pragma once

#include <cstdint>
#include <functional>

#include "browser/controls/control.h"

namespace zelvora {

class ScrollBar : public Control {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    // Called once per setter or move that changed anything, with every value already final
    // and before OnChange runs.
    virtual void ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) = 0;
  };

  // Values as declared for the window: Min 1, Max 100, Position 1, both steps 1.
  using Control::Control;

  std::int32_t Position() const { return position_; }
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  std::int32_t SmallChange() const { return small_change_; }
  std::int32_t LargeChange() const { return large_change_; }

  // Each keeps Position within Min ... Max, moving it to the nearer end, and raises OnChange
  // before returning whenever Position ends up different. A range with Max below Min is
  // refused with "Scrollbar property out of range", changing nothing.
  void SetPosition(std::int32_t position);
  void SetMin(std::int32_t min);
  void SetMax(std::int32_t max);
  // Plain values: they only set how far the user's line and page moves go.
  void SetSmallChange(std::int32_t v) { small_change_ = v; }
  void SetLargeChange(std::int32_t v) { large_change_ = v; }

  std::function<void()> OnChange;

  // The user's moves. Each first gives the bar the focus (a mouse press on it), then moves
  // Position through the same clamping as the setters.
  void UserLineDown();
  void UserLineUp();
  void UserPageDown();
  void UserPageUp();
  void UserThumbTo(std::int32_t position);
  void UserToTop();
  void UserToBottom();
  // The mouse wheel turned by `lines` lines (below 0 towards Min): the thumb moves that far, as
  // a drag moves it.
  void UserWheel(int lines);

  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  void Apply(std::int64_t position, std::int32_t min, std::int32_t max);
  void UserMoveTo(std::int64_t position);

  std::int32_t position_ = 1;
  std::int32_t min_ = 1;
  std::int32_t max_ = 100;
  std::int32_t small_change_ = 1;
  std::int32_t large_change_ = 1;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
