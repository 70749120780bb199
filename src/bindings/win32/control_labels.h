// The names that a screen reader finds for the standard controls: a control with a declared
// accessible name gets a label, a static text of no size that stands just before it among the
// window's children (where a screen reader looks for a control's label), and a control whose
// window text is not its content (a list, a scroll bar) gets the name as its window text as
// well.
#pragma once

#include <string_view>

#include "bindings/win32/win32_api.h"

namespace zelvora {

// Makes the label of `name` in `parent` and names `control` by its window text unless
// `text_is_content` (an edit box, whose window text is what it holds). Returns the label, which
// the caller keeps just before the control among the children; null when it could not be made.
HWND LabelForScreenReaders(HWND parent, HWND control, std::string_view name, bool text_is_content);

}  // namespace zelvora
