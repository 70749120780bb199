// The Windows headers as the Win32 binding uses them: no min/max macros, the W functions
// called by their explicit names, and the common controls.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: the common controls' and the shell's headers build on it.
#include <commctrl.h>
#include <shellapi.h>
