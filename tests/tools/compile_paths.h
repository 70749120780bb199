// The Ding compiler has two ends: CompileDing gives the entries (what the tests read), and
// CompileDingFile gives the dictionary file's bytes without building them (what
// `zelvora-dict build` writes). Tests compile through both and check that they agree.
#pragma once

#include <string>
#include <string_view>

#include "compiler/ding_compiler.h"

namespace zelvora::compiler {

// CompileDing's result, after checking that CompileDingFile gives the bytes that writing
// those entries gives. A file needs 12 entries, so both compile the source behind 12 filler
// lines for the check.
DingDirection CompileDingBothWays(std::string_view utf8_source, const std::string& source_name,
                                  int from);

}  // namespace zelvora::compiler
