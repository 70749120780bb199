// A single-line search box: its text, the caret and the selection, auto-select on focus, and
// the key events it raises.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "browser/controls/control.h"

namespace zelvora {

class EditBox : public Control {
 public:
  // Mirrors the program's changes; the binding sets the widget without raising its signals.
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void TextChanged(const std::string& text) = 0;
    // The selection runs from `anchor`, its fixed end, to `caret`, the end that moves; they
    // are equal when nothing is selected. Offsets count the text's characters.
    virtual void SelectionChanged(int anchor, int caret) = 0;
  };

  using Control::Control;

  const std::string& Text() const { return text_; }
  // A text that differs from the current one replaces it and raises OnChange before returning;
  // the same text changes nothing. The caret goes to the end, nothing selected.
  void SetText(std::string_view text);

  // Marks the whole text as selected.
  void SelectAll();
  // Gives the box the keyboard focus; coming from another control, the whole text becomes
  // selected (auto-select).
  void SetFocus();

  int SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
  int CaretPosition() const { return caret_; }
  // The fixed end of the selection; the caret is the moving one.
  int Anchor() const { return anchor_; }
  // True when the box holds text and all of it is selected.
  bool WhollySelected() const;

  std::function<void()> OnChange;
  std::function<void(int key)> OnKeyDown;
  std::function<void(int key)> OnKeyUp;

  // The user's actions. A key goes down: OnKeyDown, then the box's own handling of the key
  // (Home, End, Left, Right move the caret; Backspace and Delete delete).
  void UserKeyDown(int key);
  // A key goes down in a box whose widget does its own caret, selection and clipboard work:
  // only OnKeyDown runs here, and the widget's result arrives afterwards through UserEdit.
  void UserKeyDownEvent(int key);
  // The box's own handling of a key that went down, after OnKeyDown: what a platform's edit
  // control does with it, for a box without one.
  void UserEditingKey(int key);
  void UserKeyUp(int key);
  // The user changed the text or the selection in the widget (typing, deleting, pasting, a
  // click or drag with the mouse, a word selected by a double click): the box takes the text
  // and the selection from `anchor` to `caret` as they are and raises OnChange when the text
  // differs from the one it held. The observer is not told, since the widget shows it already.
  void UserEdit(std::string text, int anchor, int caret);
  // The character that the key typed replaces the selection or goes in at the caret; a
  // change of the text raises OnChange.
  void UserTypeCharacter(char c);
  // A mouse press on the box: the focus without auto-select, the caret at the end of the text.
  void UserClick();

  void set_observer(Observer* observer) { observer_ = observer; }
  // Puts the text and the selection onto the observer again, where the widget shows other ones
  // than the box holds.
  void ShowAgain();

 protected:
  void FocusEntered(FocusReason reason) override;

 private:
  // Replaces the text, puts the caret at `caret` and raises OnChange when the text changed.
  void EditText(std::string text, int caret);
  // Replaces the characters [from, to) by `with` and leaves the caret after it, as typing or
  // deleting does.
  void ReplaceRange(int from, int to, std::string_view with);
  void SetSelection(int anchor, int caret);
  int Length() const { return static_cast<int>(text_.size()); }

  std::string text_;
  int anchor_ = 0;
  int caret_ = 0;
  Observer* observer_ = nullptr;
};

}  // namespace zelvora
