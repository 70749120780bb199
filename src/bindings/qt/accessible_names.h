// The declared accessible names put on a window's widgets, found by their component names.
#pragma once

class QWidget;

namespace zelvora {

// Names `window` and each of its widgets whose object name has a declared accessible name.
void NameForScreenReaders(QWidget& window);

}  // namespace zelvora
