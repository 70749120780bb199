/*
 * Translates a key event in three stages: a switch for named keys, arithmetic for letters, digits
 * and function keys, then the typed character for the rest.
 */
#include "bindings/qt/virtual_key.h"

#include <QKeyEvent>

#include "bindings/qt/qt_text.h"
#include "browser/controls/virtual_keys.h"

namespace zelvora {

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace:
      return kVkBack;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return kVkMenu;
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_Space:
      return ' ';
    case Qt::Key_PageUp:
      return kVkPrior;
    case Qt::Key_PageDown:
      return kVkNext;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return kVkDelete;
    default:
      break;
  }
  // Qt numbers these keys in the same unbroken order, so the offset carries over: Key_C lies 2
  // past Key_A and gives 'C', with or without Shift.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  // F5 lies 4 past F1 and gives 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  // Other character keys (punctuation, umlauts): by the character they type.
  const std::string typed = ToCp1252(event.text());
  // Empty text and text of several characters both fall through to 0.
  if (typed.size() == 1) return VirtualKeyForCharacter(typed[0]);
  return 0;
}

}  // namespace zelvora
