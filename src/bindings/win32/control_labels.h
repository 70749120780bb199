// The names that a screen reader finds for the standard controls: each control that the
// table of accessible names lists gets a label, a static text of no size that stands just
// before it among the window's children (where a screen reader looks for a control's label),
// and a control whose window text is not its content (a list, a scroll bar) gets the name as
// its window text as well.
#pragma once

#include <string_view>

#include "bindings/win32/win32_api.h"

namespace zelvora {

// Labels `control`, the component `component` of `parent`; nothing for a component without a
// declared name. `text_is_content` is true for an edit box, whose window text is what it holds.
void LabelForScreenReaders(HWND parent, HWND control, std::string_view component,
                           bool text_is_content);

}  // namespace zelvora
