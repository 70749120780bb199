// The grammar labels of the Ding word list ("{f}", "{prp; +Dat.}") and the format's tokens
// that show them ("[f.]", "[Präp.] [Dat.]"). All text is Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvora::compiler {

// The text for a grammar label's content ("f", "prp; +Dat.", "m,f"), in the form that follows
// a word (" [f.]", " [Präp.] [Dat.]", " [m.]/[f.]"); nullopt for a label without a token.
std::optional<std::string> GrammarLabelText(std::string_view content);

// The rendered form of one grammar piece, braces included ("{f}" gives " [f.]"), with its
// leading space; a label without a token is shown as it is written.
std::string GrammarPieceText(std::string_view piece);

}  // namespace zelvora::compiler
