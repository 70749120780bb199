/*
 * Holds a single-line edit box's text and its selection, as an anchor and a caret counted in chars
 * of the string. Program changes, typed characters and editing keys end in EditText or
 * SetSelection, which tell the observer. UserEdit instead takes over a state without telling it.
 * OnChange comes last on both ways and is raised just when the text differs.
 */
#include "browser/controls/edit_box.h"

#include <algorithm>

#include "browser/controls/virtual_keys.h"

namespace zelvora {

void EditBox::SetText(std::string_view text) {
  if (text == text_) return;
  EditText(std::string(text), static_cast<int>(text.size()));
}

// Stores the positions unclamped, so callers pass values from 0 to Length().
void EditBox::SetSelection(int anchor, int caret) {
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  if (observer_ != nullptr) observer_->SelectionChanged(anchor_, caret_);
}

void EditBox::SelectAll() {
  SetSelection(0, Length());
}

bool EditBox::WhollySelected() const {
  return !text_.empty() && SelLength() == Length();
}

void EditBox::SetFocus() {
  focus().Give(this, FocusReason::kProgram);
}

void EditBox::FocusEntered(FocusReason reason) {
  if (reason != FocusReason::kMouse) SelectAll();
}

void EditBox::UserClick() {
  // The mouse reason keeps FocusEntered from selecting the whole text before the caret goes to the
  // end.
  focus().Give(this, FocusReason::kMouse);
  SetSelection(Length(), Length());
}

void EditBox::EditText(std::string text, int caret) {
  // Compared before the move overwrites text_. The observer is told before OnChange, so a handler
  // that edits again starts from a mirrored state.
  const bool changed = text != text_;
  text_ = std::move(text);
  anchor_ = caret_ = caret;
  if (observer_ != nullptr) {
    if (changed) observer_->TextChanged(text_);
    observer_->SelectionChanged(caret_, caret_);
  }
  if (changed && OnChange) OnChange();
}

void EditBox::ShowAgain() {
  if (observer_ == nullptr) return;
  observer_->TextChanged(text_);
  observer_->SelectionChanged(anchor_, caret_);
}

void EditBox::UserKeyDownEvent(int key) {
  if (OnKeyDown) OnKeyDown(key);
}

void EditBox::UserEdit(std::string text, int anchor, int caret) {
  const int length = static_cast<int>(text.size());
  const bool changed = text != text_;
  text_ = std::move(text);
  // Positions beyond the text are pulled in: caret 7 in "abc" becomes 3.
  anchor_ = std::clamp(anchor, 0, length);
  caret_ = std::clamp(caret, 0, length);
  if (changed && OnChange) OnChange();
}

void EditBox::UserKeyDown(int key) {
  // The handler runs first; UserEditingKey then reads the selection as the handler left it.
  UserKeyDownEvent(key);
  UserEditingKey(key);
}

void EditBox::UserEditingKey(int key) {
  const int start = SelStart();
  const int end = start + SelLength();
  switch (key) {
    case kVkHome:
      SetSelection(0, 0);
      break;
    case kVkEnd:
      SetSelection(Length(), Length());
      break;
    case kVkLeft: {
      // A selection collapses to its near end: with 2 to 5 selected, Left goes to 2 and Right to
      // 5.
      const int to = start != end ? start : std::max(0, caret_ - 1);
      SetSelection(to, to);
      break;
    }
    case kVkRight: {
      const int to = start != end ? end : std::min(Length(), caret_ + 1);
      SetSelection(to, to);
      break;
    }
    case kVkBack:
      if (start != end) {
        ReplaceRange(start, end, {});
      } else if (caret_ > 0) {
        ReplaceRange(caret_ - 1, caret_, {});
      }
      break;
    case kVkDelete:
      if (start != end) {
        ReplaceRange(start, end, {});
      } else if (caret_ < Length()) {
        ReplaceRange(caret_, caret_ + 1, {});
      }
      break;
    default:
      break;  // Up, Down, the page keys and Esc leave a single-line box as it is
  }
}

void EditBox::UserKeyUp(int key) {
  if (OnKeyUp) OnKeyUp(key);
}

void EditBox::UserTypeCharacter(char c) {
  const int start = SelStart();
  ReplaceRange(start, start + SelLength(), std::string_view(&c, 1));
}

void EditBox::ReplaceRange(int from, int to, std::string_view with) {
  std::string text = text_;
  text.replace(from, to - from, with);
  // The caret lands after the inserted text: Backspace at 2 in "abc" replaces 1 to 2 with nothing,
  // giving "ac" and caret 1.
  EditText(std::move(text), from + static_cast<int>(with.size()));
}

}  // namespace zelvora
