/*
 * Holds the tool's fixed texts as string literals joined at compile time. main prints the synopsis
 * to standard error after a UsageError's message; a request for help prints the synopsis, a blank
 * line and the full help to standard output. Including usage.h matters here: its extern
 * declarations give these const objects external linkage, which they would otherwise lack.
 */
#include "usage.h"

namespace zelvora::tool {

// The text ends in a newline, so callers add none. Continuation lines are indented by seven
// spaces, the width of "usage: ", to keep the commands in one column.
const std::string_view kUsage =
    "usage: zelvora-dict count FILE\n"
    "       zelvora-dict list FILE TOP\n"
    "       zelvora-dict find FILE TEXT\n"
    "       zelvora-dict show FILE INDEX\n"
    "       zelvora-dict check FILE\n"
    "       zelvora-dict build --from ding SOURCE --out-dir DIR\n"
    "       zelvora-dict build --from tsv SOURCE -o FILE\n"
    "       zelvora-dict --help\n";

// Several statements here repeat rules kept in code and have to change with them: the range of TOP
// follows from kListRows in RunList, the range of INDEX from the check in RunShow, and "ok: N
// entries" from what RunCheck prints.
const std::string_view kHelp =
    "zelvora-dict reads and builds Zelvora dictionary files (e_g.lib, g_e.lib).\n"
    "\n"
    "Reading commands (output is UTF-8; TEXT is taken as UTF-8):\n"
    "  count FILE         the number of entries\n"
    "  list FILE TOP      the twelve headwords from entry TOP on (0 ... count-12), one a line\n"
    "  find FILE TEXT     where typing TEXT in the viewer lands: INDEX<TAB>HEADWORD. A\n"
    "                     character that Windows-1252 lacks matches no headword.\n"
    "  show FILE INDEX    the translation lines of entry INDEX (0 ... count-1), one a line,\n"
    "                     empty lines included\n"
    "  check FILE         tests every limit of the format: the count, offsets rising within\n"
    "                     the file, entry sizes, end bytes, non-empty headwords and texts,\n"
    "                     key order. Prints \"ok: N entries\" or the first problem with its\n"
    "                     entry index.\n"
    "\n"
    "Building (nothing is written when the source has an error):\n"
    "  build --from ding SOURCE --out-dir DIR\n"
    "                     compiles the Ding German-English word list (for instance\n"
    "                     /usr/share/trans/de-en) into DIR/e_g.lib and DIR/g_e.lib\n"
    "  build --from tsv SOURCE -o FILE\n"
    "                     compiles one glossary (format below) into FILE\n"
    "  Characters a dictionary cannot hold are replaced by visible stand-ins (Greek letters\n"
    "  by their names, accented letters by the plain letter, the pound sign by GBP, ...) and\n"
    "  counted; entries over 3001 bytes are split into consecutive entries with the same\n"
    "  headword. A summary follows the build; on a terminal, progress is shown.\n"
    "\n"
    "Glossary format:\n"
    "  UTF-8 text, one entry a line:  headword<TAB>line<TAB>line...\n"
    "  Every field after the headword is one translation line; a field that is exactly ---\n"
    "  is the separator (shown as an empty line, \"------\" and an empty line). Blank lines\n"
    "  and lines beginning with # are skipped. Lines with the same headword join one entry.\n"
    "  A dictionary needs at least 12 entries.\n"
    "\n"
    "Exit status: 0 on success, 1 on an I/O error (its message and a full stop on standard\n"
    "error), a source error or a failed check, 2 on a usage error.\n";

}  // namespace zelvora::tool
