#include "platform/win32/wide_text.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zelvora::platform {

namespace {
constexpr UINT kWindows1252 = 1252;
}  // namespace

std::wstring WideFromText(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  const int n = ::MultiByteToWideChar(kWindows1252, 0, text.data(), size, wide.data(), size);
  wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return wide;
}

std::string TextFromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string text(static_cast<std::size_t>(size), '\0');
  // A character that 1252 lacks becomes "?". File names therefore never come this way: they
  // stay UTF-16 (NativePath) and only a message's copy of one is converted.
  const int n = ::WideCharToMultiByte(kWindows1252, 0, wide.data(), size, text.data(), size,
                                      nullptr, nullptr);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

}  // namespace zelvora::platform
