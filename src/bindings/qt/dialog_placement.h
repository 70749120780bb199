// Secondary windows (the About box, the error boxes) belong to the main window and stand in
// the middle of the screen from their first showing on.
#pragma once

class QWidget;

namespace zelvora {

// Moves `dialog`, whose size is final, so that its frame is centred on its owner's screen.
// Before the first showing Qt does not know the frame yet: the window manager is asked which
// frame the dialog will get, and without an answer the owner's frame, which the same desktop
// draws, stands in for it.
void CentreOnScreen(QWidget& dialog);

}  // namespace zelvora
