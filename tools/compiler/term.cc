#include "compiler/term.h"

#include <vector>

#include "compiler/quotation_marks.h"

namespace zelvora::compiler {

namespace {

// Appends `piece`, with one space between it and what came before.
void AppendSpaced(std::string& out, std::string_view piece) {
  TrimTrailingSpaces(out);
  if (!out.empty()) out.push_back(' ');
  out += piece;
}

// Index of the first comment after which only annotations follow, or pieces.size().
std::size_t TrailingCommentsStart(const std::vector<TermPiece>& pieces) {
  std::size_t start = pieces.size();
  for (std::size_t i = pieces.size(); i-- > 0;) {
    const TermPiece& p = pieces[i];
    if (p.kind == PieceKind::kText) {
      if (!TrimSpaces(p.text).empty()) break;
    } else if (p.kind == PieceKind::kComment) {
      start = i;
    }
  }
  return start;
}

// The text pieces and the comments before `trailing`, spaces collapsed. A comma that listed
// removed annotations goes with them: "Haftung /GmbH/, /GesmbH/ [Ös.]" is "Haftung",
// "concrete /AAC/, cellular concrete" is "concrete, cellular concrete".
void WordsOf(const std::vector<TermPiece>& pieces, std::size_t trailing, std::string& out) {
  out.clear();
  bool after_annotation = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TermPiece& p = pieces[i];
    if (p.kind == PieceKind::kText || (p.kind == PieceKind::kComment && i < trailing)) {
      std::string_view text = p.text;
      if (after_annotation && p.kind == PieceKind::kText && TrimSpaces(text).starts_with(',')) {
        text.remove_prefix(text.find(',') + 1);
        TrimTrailingSpaces(out);
        if (!out.empty() && !TrimSpaces(text).empty()) out.push_back(',');
      }
      out += text;
      after_annotation = false;
    } else {
      out.push_back(' ');  // "Haus {n} ohne" keeps the words apart
      after_annotation = true;
    }
  }
  CollapseSpaces(out);
}

void BareHeadwordOf(const std::vector<TermPiece>& pieces, std::string& out) {
  WordsOf(pieces, TrailingCommentsStart(pieces), out);
  // A term that is all comment, "(Gebäude)", keeps it rather than vanish.
  if (out.empty()) WordsOf(pieces, pieces.size(), out);
  DropQuotationMarks(out);
}

void AnnotationsOf(const std::vector<TermPiece>& pieces, std::string& out) {
  const std::size_t trailing = TrailingCommentsStart(pieces);
  out.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TermPiece& p = pieces[i];
    switch (p.kind) {
      case PieceKind::kText:
      case PieceKind::kHidden:
        break;
      case PieceKind::kComment:
        if (i >= trailing) AppendSpaced(out, p.text);
        break;
      case PieceKind::kGrammar:
        AppendSpaced(out, TrimSpaces(GrammarPieceText(p.text)));
        break;
      case PieceKind::kDomain:
      case PieceKind::kAbbreviation:
        AppendSpaced(out, p.text);
        break;
    }
  }
}

void RenderedOf(const std::vector<TermPiece>& pieces, std::string& out) {
  out.clear();
  for (const TermPiece& p : pieces) {
    switch (p.kind) {
      case PieceKind::kHidden:
        break;
      case PieceKind::kGrammar:
        // The label's text brings its own leading space.
        TrimTrailingSpaces(out);
        out += GrammarPieceText(p.text);
        break;
      default:
        out += p.text;
        break;
    }
  }
  CollapseSpaces(out);
}

// The pieces of the term being analysed, kept per thread so that a term costs no list.
std::vector<TermPiece>& PiecesOf(std::string_view term) {
  thread_local std::vector<TermPiece> pieces;
  SplitTerm(term, pieces);
  return pieces;
}

}  // namespace

std::string BareHeadword(std::string_view term) {
  std::string out;
  BareHeadwordOf(PiecesOf(term), out);
  return out;
}
std::string RenderAnnotations(std::string_view term) {
  std::string out;
  AnnotationsOf(PiecesOf(term), out);
  return out;
}
std::string RenderTerm(std::string_view term) {
  std::string out;
  RenderTerm(term, out);
  return out;
}
void RenderTerm(std::string_view term, std::string& out) {
  RenderedOf(PiecesOf(term), out);
}

AnalysedTerm AnalyseTerm(std::string_view term) {
  AnalysedTerm out;
  AnalyseTerm(term, out);
  return out;
}
void AnalyseTerm(std::string_view term, AnalysedTerm& out) {
  const std::vector<TermPiece>& pieces = PiecesOf(term);
  BareHeadwordOf(pieces, out.headword);
  AnnotationsOf(pieces, out.annotations);
  RenderedOf(pieces, out.rendered);
}

}  // namespace zelvora::compiler
