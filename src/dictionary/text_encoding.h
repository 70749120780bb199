// Conversion between the program's Windows-1252 text and UTF-8, used only at the edges:
// terminals, widgets and source files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvora {

// Every Windows-1252 byte to UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view text);

// The Windows-1252 byte for a code point, if it has one. C1 controls U+0080 ... U+009F map to
// the byte of the same value.
std::optional<unsigned char> CodePointToCp1252(char32_t code_point);

// UTF-8 to Windows-1252. A code point without a Windows-1252 byte, and a malformed sequence,
// become `replacement`; `replaced` (when given) counts them.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?', int* replaced = nullptr);

// UTF-16, as the window systems' edit controls hold text, to Windows-1252 and back. A code
// point without a Windows-1252 byte, a surrogate pair included, and a lone surrogate become
// one "?" each, so that a character of the control is one byte of the program's text.
std::string Utf16ToCp1252(std::u16string_view text);
std::u16string Cp1252ToUtf16(std::string_view text);
// The number of Windows-1252 bytes that the first `units` UTF-16 units of `text` become.
int Cp1252OffsetOfUtf16(std::u16string_view text, int units);

// Decodes one UTF-8 code point at `pos`, advancing it; nullopt for a malformed sequence
// (then `pos` moves past one byte).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace zelvora
