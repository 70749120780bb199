// Quotation marks around or inside a Ding term, which are not part of the word looked up.
// All text is Windows-1252.
#pragma once

#include <string>

namespace zelvora::compiler {

// Quotation marks are not part of the word looked up: a quoted term ("All my little
// ducklings", „Betriebsfahrt“) or a quoted part ("on"-switch) is listed under its words, and
// the translation text keeps the quotes. Double marks are dropped when they pair up, each
// opening mark followed by a closing one; marks that do not pair up are dropped only around
// the whole term; a lone mark (12", the inch) stays.
void DropQuotationMarks(std::string& word);

}  // namespace zelvora::compiler
