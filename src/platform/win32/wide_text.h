// The program's Windows-1252 text crosses into the system's W functions as UTF-16, converted
// explicitly: the A functions would use the system's ANSI code page, which need not be 1252.
// A name the system gives (a folder) is kept in UTF-16 instead (NativePath), since Windows-1252
// cannot spell every name.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::platform {

std::wstring WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

}  // namespace zelvora::platform
