// File names cross into the system's W functions as UTF-16, converted from and to the
// program's Windows-1252 text explicitly: the A functions would use the system's ANSI code
// page, which need not be 1252.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::platform {

std::wstring WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

}  // namespace zelvora::platform
