// An error in a source file of the compiler, naming the file and the line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zelvora::compiler {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& source, std::int64_t line, const std::string& problem)
      : std::runtime_error(source + ":" + std::to_string(line) + ": " + problem),
        line_(line),
        problem_(problem) {}
  std::int64_t line() const { return line_; }
  const std::string& problem() const { return problem_; }

 private:
  std::int64_t line_;
  std::string problem_;
};

}  // namespace zelvora::compiler
