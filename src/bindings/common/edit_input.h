// The user's edits in a platform's own edit control, which holds UTF-16 text, made into the
// search box's edits, which hold Windows-1252 text.
#pragma once

#include <string_view>

#include "bindings/common/binding.h"
#include "browser/controls/edit_box.h"

namespace zelvora {

// The control shows `text` with the selection from `anchor` to `caret` (UTF-16 units) after
// the user typed, deleted, pasted, dragged or undid something: the box takes it as the user's
// edit (UserEdit) when it differs from what the box holds. Returns true when the control must
// be shown the box's text and selection again, because a character of `text` that has no
// Windows-1252 byte is held as "?". Nothing happens while the binding is mirroring.
bool LearnUserEdit(Binding& binding, EditBox& box, std::u16string_view text, int anchor, int caret);

}  // namespace zelvora
