/*
 * Moves the highlight by click or access letter: both end in SetTabIndex, where OnChange may veto
 * before the index is stored and the observer told.
 */
#include "browser/controls/tab_set.h"

#include "dictionary/ascii_case.h"

namespace zelvora {

namespace {

// The letter after the first single "&" of a caption, or 0.
char AccessLetter(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    // Without this skip, "R&&D &x" would give D instead of x.
    ++i;  // "&&" is a literal ampersand
  }
  return 0;
}

}  // namespace

void TabSet::SetTabIndex(int index) {
  if (index == tab_index_) return;
  // The cast keeps the comparison signed; against an unsigned size, -1 would count as too large.
  if (index < -1 || index >= static_cast<int>(tabs_.size())) {
    throw EInvalidOperation("Tab index out of bounds");
  }
  bool allow = true;
  if (OnChange) OnChange(index, allow);
  if (!allow) return;
  tab_index_ = index;
  if (observer_ != nullptr) observer_->TabIndexChanged(index);
}

int TabSet::TabWithAccessLetter(char letter) const {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (AsciiLower(AccessLetter(tabs_[i])) == AsciiLower(letter)) return static_cast<int>(i);
  }
  return -1;
}

bool TabSet::UserAccessLetter(char letter) {
  const int tab = TabWithAccessLetter(letter);
  if (tab < 0) return false;
  // A veto by OnChange still returns true: the letter was matched.
  SetTabIndex(tab);
  return true;
}

}  // namespace zelvora
