/*
 * Keeps a position within min and max. The setters and the user's moves end in Apply, which checks
 * the range, clamps, stores, tells the observer and raises OnChange last; the user's moves take
 * the focus first.
 */
#include "browser/controls/scroll_bar.h"

#include <algorithm>

namespace zelvora {

void ScrollBar::Apply(std::int64_t position, std::int32_t min, std::int32_t max) {
  // Thrown before anything is stored. To go from 0..10 to 20..30, the maximum must be set first.
  if (max < min) throw EInvalidOperation("Scrollbar property out of range");
  // At position 8 in 0..10, SetMax(5) moves the position to 5 and raises OnChange; SetMax(20) only
  // reports the new range to the observer.
  const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(position, min, max));
  const bool moved = clamped != position_;
  if (!moved && min == min_ && max == max_) return;
  position_ = clamped;
  min_ = min;
  max_ = max;
  if (observer_ != nullptr) observer_->ScrollBarChanged(position_, min_, max_);
  if (moved && OnChange) OnChange();
}

void ScrollBar::SetPosition(std::int32_t position) {
  Apply(position, min_, max_);
}
void ScrollBar::SetMin(std::int32_t min) {
  Apply(position_, min, max_);
}
void ScrollBar::SetMax(std::int32_t max) {
  Apply(position_, min_, max);
}

// The position is 64-bit so that a step past the 32-bit limits is clamped instead of overflowing.
void ScrollBar::UserMoveTo(std::int64_t position) {
  focus().Give(this, FocusReason::kMouse);
  Apply(position, min_, max_);
}

void ScrollBar::UserLineDown() {
  UserMoveTo(std::int64_t{position_} + small_change_);
}
void ScrollBar::UserLineUp() {
  UserMoveTo(std::int64_t{position_} - small_change_);
}
void ScrollBar::UserPageDown() {
  UserMoveTo(std::int64_t{position_} + large_change_);
}
void ScrollBar::UserPageUp() {
  UserMoveTo(std::int64_t{position_} - large_change_);
}
void ScrollBar::UserThumbTo(std::int32_t position) {
  UserMoveTo(position);
}
void ScrollBar::UserToTop() {
  UserMoveTo(min_);
}
void ScrollBar::UserToBottom() {
  UserMoveTo(max_);
}
void ScrollBar::UserWheel(int lines) {
  UserMoveTo(std::int64_t{position_} + lines);
}

}  // namespace zelvora
