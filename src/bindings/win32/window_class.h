// The window class of the program's own top-level windows: the button face behind them, the
// arrow cursor, messages to DefWindowProcW until the window is subclassed; and the frame of a
// declared window kind.
#pragma once

#include "bindings/win32/win32_api.h"
#include "browser/form/window_kind.h"

namespace zelvora {

// Registers `class_name` with `icon` (null for none), once in the process; throws
// std::runtime_error("Cannot register the <what>'s class") when the system refuses.
void RegisterFormClass(const wchar_t* class_name, HICON icon, const char* what);

// The window style and the extended style of a top-level window of `kind`.
DWORD FrameStyleOf(const WindowKind& kind);
DWORD FrameExStyleOf(const WindowKind& kind);

}  // namespace zelvora
