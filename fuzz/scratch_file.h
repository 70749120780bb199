// A file in the temporary folder that holds the current fuzz input, so that code which opens
// files by name reads exactly the fuzzer's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvora::fuzz {

// The temporary folder for fuzz inputs: TMPDIR, else /dev/shm when writable, else /tmp.
std::string ScratchBase();

// A folder of this process's own in the temporary folder, for code that opens its files by
// bare name. Removed with its files when the process ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Makes a folder the current one for its lifetime. The fuzzer reads its corpus by relative
// names between inputs, so the folder may be current only while one input runs.
class InFolder {
 public:
  explicit InFolder(const std::string& folder);
  ~InFolder();
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  int previous_;
};

class ScratchFile {
 public:
  // `name` is either a tag, which the file's name in the temporary folder carries beside the
  // process id, or a path that begins with "/".
  explicit ScratchFile(const std::string& name);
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
