/*
 * Each source line is cut at its tabs into a headword and a group of translation lines, which go
 * to one collector shared by the whole source. The entries are built only after the last line, and
 * a malformed line throws, so no partial result comes back.
 */
#include "compiler/glossary.h"

#include "compiler/source_error.h"
#include "compiler/source_lines.h"
#include "compiler/term.h"

namespace zelvora::compiler {

GlossaryResult ParseGlossary(std::string_view utf8, const std::string& source_name) {
  GlossaryResult out;
  EntryCollector collector;
  ForEachSourceLine(
      utf8, source_name, out.replaced, [&](std::int64_t number, std::string_view line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
          throw SourceError(source_name, number, "no translation (expected headword<TAB>line...)");
        }
        const std::string_view headword = TrimSpaces(line.substr(0, tab));
        if (headword.empty()) throw SourceError(source_name, number, "empty headword");
        std::vector<EntryLine> lines;
        std::string_view rest = line.substr(tab + 1);
        // The last field has no tab after it and ends the loop, so "x<TAB>" gives two fields, "x"
        // and an empty one.
        while (true) {
          const std::size_t next = rest.find('\t');
          const std::string_view field = rest.substr(0, next);
          // Compared untrimmed, so "---" with a space beside it is ordinary text.
          if (field == kGlossarySeparatorField) {
            lines.push_back(EntryLine::Separator());
          } else {
            lines.push_back({MakeTextStorable(std::string(field), &out.replaced)});
          }
          if (next == std::string_view::npos) break;
          rest.remove_prefix(next + 1);
        }
        bool any_text = false;
        for (const EntryLine& l : lines) any_text |= l.separator || !l.text.empty();
        if (!any_text) throw SourceError(source_name, number, "every translation field is empty");
        collector.Add(headword, lines);
      });
  out.entries = collector.Finish(out.stats);
  return out;
}

}  // namespace zelvora::compiler
