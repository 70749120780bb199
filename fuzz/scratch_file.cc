/*
 * Gives fuzz targets files and folders of their own under a scratch base, and removes them when
 * the owning objects are destroyed. Setup failures print the path and abort, so a target never
 * runs on without its input.
 */
#include "scratch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelvora::fuzz {

// TMPDIR when set, else the memory file system when there is one: every request of a target
// opens the input file again, which costs half the run time on a disk-backed folder.
std::string ScratchBase() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp != nullptr && *tmp != '\0') return tmp;
  struct stat st {};
  if (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return "/tmp";
}

namespace {

std::string OwnName(const std::string& tag) {
  // The process id keeps targets running at the same time apart; within one process the tags must
  // differ.
  return ScratchBase() + "/zelvora-fuzz-" + std::to_string(::getpid()) + "-" + tag;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& tag) : path_(OwnName(tag)) {
  // mkdir also fails when the folder already exists, so the destructor removes only a tree that
  // this object created.
  if (::mkdir(path_.c_str(), 0700) != 0) {
    std::perror(path_.c_str());
    std::abort();
  }
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::remove_all(path_);
}

// The old folder is held as a descriptor, so the way back does not depend on its path.
InFolder::InFolder(const std::string& folder)
    : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0 || ::chdir(folder.c_str()) != 0) {
    std::perror(folder.c_str());
    std::abort();
  }
}

InFolder::~InFolder() {
  if (::fchdir(previous_) != 0) std::abort();
  ::close(previous_);
}

// Nothing is created until Replace is called. An absolute name is used as it stands, and the
// destructor unlinks that file too.
ScratchFile::ScratchFile(const std::string& name)
    : path_(!name.empty() && name[0] == '/' ? name : OwnName(name)) {}

ScratchFile::~ScratchFile() {
  ::unlink(path_.c_str());
}

void ScratchFile::Replace(const std::uint8_t* data, std::size_t size) const {
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::perror(path_.c_str());
    std::abort();
  }
  std::size_t done = 0;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped. With size 0
  // it is skipped, and O_TRUNC leaves an empty file.
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) {
      std::perror(path_.c_str());
      std::abort();
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zelvora::fuzz
