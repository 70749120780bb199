/*
 * Checks the two-line text made from an exception and the wrapper that shows it when a program
 * throws. The text tests call LastResortText directly and split its result at the first newline.
 * The wrapper test passes small programs and a callback that collects what is shown, so it can
 * compare both the exit code and the number of messages.
 */
#include "shell/last_resort.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvora {
namespace {

namespace outer::inner {
class EWindowNotMade : public std::runtime_error {
 public:
  EWindowNotMade() : std::runtime_error("Window could not be made") {}
};
}  // namespace outer::inner

TEST(LastResortTextTest, NamesTheClassTheModuleAndTheAddressAndEndsTheMessageWithAStop) {
  const struct {
    const char* message;
    const char* second_line;
  } cases[] = {
      {"Ends here.", "Ends here."},
      {"No stop", "No stop."},
      {"", "."},
      {"Two. Stops", "Two. Stops."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const std::runtime_error error(c.message);
    const std::string text = LastResortText(error, "zelvora");
    const auto newline = text.find('\n');
    ASSERT_NE(newline, std::string::npos) << text;
    // The address has a fixed width, two hex digits for each byte of a pointer: 16 in a 64-bit
    // build, 8 in a 32-bit one.
    EXPECT_TRUE(std::regex_match(text.substr(0, newline),
                                 std::regex("Exception runtime_error in module zelvora at "
                                            "[0-9A-F]{" +
                                            std::to_string(2 * sizeof(void*)) + "}\\.")))
        << text;
    EXPECT_EQ(text.substr(newline + 1), c.second_line);
  }
}

TEST(LastResortTextTest, TheClassNameLeavesItsNamespacesOut) {
  const std::string text = LastResortText(outer::inner::EWindowNotMade(), "m");
  // Only the start is compared, because the address that follows is not known beforehand.
  EXPECT_TRUE(text.starts_with("Exception EWindowNotMade in module m at ")) << text;
}

TEST(RunWithLastResortTest, AnEscapingErrorIsShownOnceAndGivesCodeOne) {
  const struct {
    const char* name;
    std::function<int()> program;
    int code;
    // One element for each time the text is shown, so an empty list means never.
    std::vector<std::string> second_lines;
  } cases[] = {
      {"no error", [] { return 0; }, 0, {}},
      {"the program's own code", [] { return 7; }, 7, {}},
      {"a standard error",
       []() -> int { throw outer::inner::EWindowNotMade(); },
       1,
       {"Window could not be made."}},
      {"something that is no std::exception", []() -> int { throw 42; }, 1, {"Unknown error."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    EXPECT_EQ(
        RunWithLastResort(
            c.program,
            [&](const std::string& text) {
              // Keeps what follows the first line, which holds the changing address. Without a
              // newline, npos + 1 wraps to 0 and the whole text is kept, which fails the
              // comparison below.
              shown.push_back(text.substr(text.find('\n') + 1));
              EXPECT_NE(text.find(" in module " + LastResortModule() + " at "), std::string::npos)
                  << text;
            }),
        c.code);
    EXPECT_EQ(shown, c.second_lines);
  }
}

}  // namespace
}  // namespace zelvora
