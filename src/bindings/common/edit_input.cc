/*
 * Converts the control's text and both selection ends to Windows-1252, drops a report that matches
 * the box, and passes the rest on through the binding's error display.
 */
#include "bindings/common/edit_input.h"

#include <string>

#include "dictionary/text_encoding.h"

namespace zelvora {

bool LearnUserEdit(Binding& binding, EditBox& box, std::u16string_view text, int anchor,
                   int caret) {
  if (binding.mirroring > 0) return false;
  std::string held = Utf16ToCp1252(text);
  const int held_anchor = Cp1252OffsetOfUtf16(text, anchor);
  const int held_caret = Cp1252OffsetOfUtf16(text, caret);
  if (held == box.Text() && held_anchor == box.Anchor() && held_caret == box.CaretPosition()) {
    return false;
  }
  const bool replaced = Cp1252ToUtf16(held) != text;
  // Copied first, because the lambda gives `held` away before the return needs it.
  const std::string edited = held;
  binding.Run([&] { box.UserEdit(std::move(held), held_anchor, held_caret); });
  // A handler that set another text has had it mirrored already.
  return replaced && box.Text() == edited;
}

}  // namespace zelvora
