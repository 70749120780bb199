// A file in the temporary folder that holds the current fuzz input, so that code which opens
// files by name reads exactly the fuzzer's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvora::fuzz {

class ScratchFile {
 public:
  // `tag` tells the files of one process apart; the process id tells processes apart.
  explicit ScratchFile(const std::string& tag);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Makes the file hold exactly `data`. Aborts when it cannot: a fuzz run without its input
  // file would test nothing.
  void Replace(const std::uint8_t* data, std::size_t size) const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole content of the file at `path`, empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace zelvora::fuzz
