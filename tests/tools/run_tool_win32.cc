// RunTool on Windows: the C runtime's _spawnv with the child's standard streams redirected
// through descriptors that the child inherits.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

#include "run_tool.h"
#include "support/temp_dir.h"

namespace zelvora::testing {

namespace {

// One argument as the child's command line parser reads it back: quoted, with quotes and the
// backslashes before them escaped.
std::string Quoted(const std::string& arg) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

// Points descriptor `fd` at `path` for the child and gives back the old one on destruction.
class Redirect {
 public:
  Redirect(int fd, const std::string& path, int flags) : fd_(fd), saved_(::_dup(fd)) {
    const int file = ::_open(path.c_str(), flags | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (file < 0) throw std::runtime_error("cannot open " + path);
    ::_dup2(file, fd);
    ::_close(file);
  }
  ~Redirect() {
    ::_dup2(saved_, fd_);
    ::_close(saved_);
  }

 private:
  int fd_;
  int saved_;
};

}  // namespace

ToolRun RunTool(const std::vector<std::string>& args) {
  TempDir dir;
  const std::string out_path = dir.File("out");
  const std::string err_path = dir.File("err");
  WriteBytes(dir.File("in"), "");
  std::vector<std::string> quoted = {Quoted(ZELVORA_DICT_TOOL)};
  for (const std::string& a : args) quoted.push_back(Quoted(a));
  std::vector<const char*> argv;
  for (const std::string& a : quoted) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  intptr_t status = -1;
  {
    Redirect in(0, dir.File("in"), _O_RDONLY);
    Redirect out(1, out_path, _O_WRONLY | _O_CREAT | _O_TRUNC);
    Redirect err(2, err_path, _O_WRONLY | _O_CREAT | _O_TRUNC);
    status = ::_spawnv(_P_WAIT, ZELVORA_DICT_TOOL, argv.data());
  }
  if (status < 0) throw std::runtime_error(std::string("cannot start ") + ZELVORA_DICT_TOOL);
  ToolRun run;
  run.exit_code = static_cast<int>(status);
  run.out = ReadBytes(out_path);
  run.err = ReadBytes(err_path);
  return run;
}

}  // namespace zelvora::testing
