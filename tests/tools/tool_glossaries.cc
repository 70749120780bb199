/*
 * Compiles each glossary text in two steps: its bytes go to a .tsv file, and the tool's build
 * command then turns that file into a dictionary.
 */
#include "tool_glossaries.h"

#include <gtest/gtest.h>

#include <utility>

#include "run_tool.h"

namespace zelvora::testing {

void BuildGlossaries(const TempDir& dir, const char* german, const char* english) {
  WriteBytes(dir.File("g.tsv"), german);
  WriteBytes(dir.File("e.tsv"), english);
  for (const auto& [source, target] : {std::pair{"g.tsv", "g_e.lib"}, {"e.tsv", "e_g.lib"}}) {
    const ToolRun build =
        RunTool({"build", "--from", "tsv", dir.File(source), "-o", dir.File(target)});
    // ASSERT_EQ returns from this function only, so a caller still runs on after a failed build.
    ASSERT_EQ(build.exit_code, 0) << build.err;
  }
}

}  // namespace zelvora::testing
