// The two small dictionaries that the tests of lookup, grep and suggest read: glossaries
// compiled by `zelvora-dict build --from tsv`, as a user would make them.
#pragma once

#include "support/temp_dir.h"

namespace zelvora::testing {

// Writes the UTF-8 glossaries `german` and `english` into `dir` and compiles them into its
// g_e.lib and e_g.lib; a failed build is a fatal failure.
void BuildGlossaries(const TempDir& dir, const char* german, const char* english);

}  // namespace zelvora::testing
