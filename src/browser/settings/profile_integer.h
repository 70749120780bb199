// Turns a settings value into a signed 32-bit integer the way the settings file's integers are
// read: decimal with an optional sign, or hexadecimal after "$" or "0x".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvora {

// The value of `text`, or nullopt when the text is not such an integer.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

}  // namespace zelvora
