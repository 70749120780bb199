#include "shell/download_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "dictionary/atomic_file.h"
#include "dictionary/io_error.h"

namespace zelvora {

namespace {

// The page constants. The maker is the project itself; every address lies on a domain
// reserved for examples, so the page never points at somebody's real site.
constexpr std::array<std::string_view, kDownloadPageLineCount> kLines = {
    "<html>",
    "",
    "<head>",
    "<title>Download programs of Zelvora</title>",
    "</head>",
    "",
    "<body link=\"#0000FF\" vlink=\"#800080\">",
    "<h1 align=center>Zelvora, Example City, Example Country</h1>",
    "<hr size=3 width=80%>",
    "<p align=center><a href=\"https://www.example.org/zelvora/download.htm\"><font "
    "size=5><strong>Download latest shareware programs ...</strong></font></a></p>",
    "<h2 align=center><a href=\"mailto:zelvora@example.org\"><strong>Contact us per e-mail "
    "...</strong></a></h2>",
    "<hr size=3 width=80%>",
    "<FONT SIZE=+2>",
    "<p align=center><a href=\"https://www.example.com/browser/\"><Marquee width=80%>This page "
    "is best viewed with the Example Browser. </MARQUEE></a>",
    "</FONT>",
    "<hr size=1>",
    "<p align=left>The <a href=\"https://counter.example.net/\">Web-Counter</a> says there "
    "have been <img src=\"https://counter.example.net/count.gif?page=zelvora\" alt=\"0000\" "
    "align=bottom hspace=10> visitors to this page since May 5, 1996.</p>",
    "<p><font size=2><i>Copyright (c) 1996 by </i></font><a "
    "href=\"mailto:zelvora@example.org\"><font size=2><i>the Zelvora developers</i></font></a>"
    "<font size=2><i>, Example City, </i></font><a "
    "href=\"https://www.example.org/zelvora/country.htm\">",
    "<font size=2><i>Example Country.</i></font></a></p>",
    "</body>",
    "",
    "</html>",
};

// Owns the page's file descriptor; closes it when an error leaves the write early.
class PageFile {
 public:
  explicit PageFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) ThrowIoErrorFromErrno(path.c_str());
  }
  ~PageFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  void WriteLine(std::string_view line) {
    std::string bytes(line);
    bytes += "\r\n";  // one write per line, so that a failure keeps whole lines before it
    WriteAll(fd_, bytes, path_.c_str());
  }

  void Close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ThrowIoErrorFromErrno(path_.c_str());
  }

 private:
  std::string path_;
  int fd_ = -1;
};

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Makes or checks this user's private folder in the temporary folder.
std::string PrivateTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = WithSlash(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  folder += "zelvora-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ThrowIoErrorFromErrno(folder.c_str());
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) ThrowIoErrorFromErrno(folder.c_str());
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
    throw EInOutError(kAccessDenied);
  }
  return WithSlash(folder);
}

}  // namespace

const std::array<std::string_view, kDownloadPageLineCount>& DownloadPageLines() {
  return kLines;
}

std::string DownloadPageFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') return WithSlash(runtime);
  return PrivateTempFolder();
}

std::string DownloadPagePath() {
  return DownloadPageFolder() + std::string(kDownloadPageName);
}

void WriteDownloadPage(const std::string& path) {
  PageFile file(path);
  for (std::string_view line : kLines) file.WriteLine(line);
  file.Close();
}

}  // namespace zelvora
