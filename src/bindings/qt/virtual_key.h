// The virtual key code that a Qt key event stands for, as the search box's handlers see it.
#pragma once

class QKeyEvent;

namespace zelvora {

// 0 for a key that has no code of its own here (for instance a dead key).
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace zelvora
