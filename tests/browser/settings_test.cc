// The settings file: the integer rule, the profile layer's reads and in-place writes, the file
// name and folder, and the order and refusal of the three writes.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "browser/settings/profile_file.h"
#include "browser/settings/profile_integer.h"
#include "browser/settings/settings.h"
#include "form_fixture.h"
#include "platform/file.h"
#include "platform/path.h"
#include "support/foreign_folder.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// `text` with every "|" replaced by the system's own line end: CR LF on Windows, LF on POSIX.
std::string WithSystemLineEnds(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '|') {
      out.append(platform::kSystemLineEnd);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

TEST(ParseProfileInteger, FollowsTheIntegerRule) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"-40", -40},
      {"0x20", 32},
      {"0X20", 32},
      {"$20", 32},
      {"+7", 7},
      {"abc", {}},
      {"12abc", {}},
      {"2147483648", {}},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"-2147483649", {}},
      {"0x", {}},
      {"", {}},
      {"$FFFFFFFF", -1},
      {"$fffffffe", -2},
      {"$100000000", {}},
      {"$000000001", 1},
      {"  12", 12},
      {"12 ", {}},
      {"+", {}},
      {"-", {}},
      {"$", {}},
      {" 0x20", {}},
      {"-$10", {}},
      {"0x-5", {}},
      {"007", 7},
      {"99999999999999999999", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    EXPECT_EQ(ParseProfileInteger(c.text), c.value);
  }
}

TEST(SettingsFileName, KeepsTheBaseAndEndsInIni) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Apps\\DICT.EXE", "DICT.ini"},  {"dict", "dict.ini"},
      {"/usr/bin/zelvora", "zelvora.ini"}, {"D:zel.v.exe", "zel.v.ini"},
      {"/opt/a.b/zelvora", "zelvora.ini"}, {"", ".ini"},
  };
  for (const auto& [program, name] : cases) {
    SCOPED_TRACE(program);
    EXPECT_EQ(SettingsFileName(program).Text(), name);
  }
  // A program file whose name leaves Windows-1252 keeps its name in the system's form.
  const platform::NativePath foreign =
      platform::NativePath::FromNative(testing::ForeignFolderName());
  EXPECT_EQ(SettingsFileName(foreign.WithSuffix(".exe")).native(),
            foreign.WithSuffix(".ini").native());
}

#ifndef _WIN32
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvironmentGuard() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsFolder, TakesAnAbsoluteXdgConfigHomeElseTheHomeConfigFolder) {
  EnvironmentGuard xdg("XDG_CONFIG_HOME");
  EnvironmentGuard home("HOME");
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsFolder().Text(), "/tmp/cfg");
  ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1);  // not absolute: ignored
  EXPECT_EQ(SettingsFolder().Text(), "/home/someone/.config");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFolder().Text(), "/home/someone/.config");
}
#else
TEST(SettingsFolder, IsTheUsersApplicationDataFolder) {
  const std::string folder = SettingsFolder().Text();
  SCOPED_TRACE(folder);
  ASSERT_GE(folder.size(), 3u);
  EXPECT_EQ(folder.substr(1, 2), ":\\") << "an absolute path on a drive";
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(folder.find("windows"), std::string::npos) << "not the Windows folder";
}
#endif

TEST(SettingsPath, IsTheProgramFilesNameWithIniInTheSettingsFolder) {
  // The tests' own program: the system names it, the fallback is not used.
  const std::string path = SettingsPath("fallback").Text();
  const std::string folder = SettingsFolder().Text();
  ASSERT_GT(path.size(), folder.size());
  EXPECT_EQ(path.substr(0, folder.size()), folder);
  EXPECT_EQ(path.substr(folder.size()),
            std::string(1, platform::kPathSeparator) + "browser_tests.ini");
}

TEST(ProfileFile, ReadsValuesWithDefaultsForWhatIsMissing) {
  TempDir dir;
  const ProfileFile ini(dir.File("p.ini"), "p.ini");
  EXPECT_EQ(ini.ReadString("Zelvora", "Direction", "dflt"), "dflt");  // no file
  WriteBytes(dir.File("p.ini"),
             "; comment\r\n[other]\r\nLeft=1\r\n[ zelvora ]\r\n  LEFT =  \"quoted\"  \r\n"
             "Top=\r\nName='x'\r\nLeft=second\r\n[Zelvora]\r\nDirection=later section\r\n");
  EXPECT_EQ(ini.ReadString("Zelvora", "Left", "d"), "quoted");  // case, spaces, quotes
  EXPECT_EQ(ini.ReadString("Zelvora", "Top", "d"), "");         // present but empty
  EXPECT_EQ(ini.ReadString("Zelvora", "Name", "d"), "x");
  EXPECT_EQ(ini.ReadString("Zelvora", "Direction", "d"), "d");  // only the first section counts
  EXPECT_EQ(ini.ReadString("Missing", "Left", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("Other", "Left", 32), 1);
  EXPECT_EQ(ini.ReadInteger("Zelvora", "Left", 32), 32);  // not an integer
}

// Either line end reads alike, on both systems: LF, CR LF, a mix, and a last line without one.
TEST(ProfileFile, ReadsEitherLineEnd) {
  const std::pair<const char*, const char*> files[] = {
      {"LF", "[Zelvora]\nLeft=-40\nDirection=German-English\n"},
      {"CR LF", "[Zelvora]\r\nLeft=-40\r\nDirection=German-English\r\n"},
      {"mixed", "[Zelvora]\r\nLeft=-40\nDirection=German-English\r\n"},
      {"no last line end", "[Zelvora]\r\nLeft=-40\r\nDirection=German-English"},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    TempDir dir;
    WriteBytes(dir.File("p.ini"), bytes);
    const ProfileFile ini(dir.File("p.ini"), "p.ini");
    EXPECT_EQ(ini.ReadInteger("Zelvora", "Left", 32), -40);
    EXPECT_EQ(ini.ReadString("Zelvora", "Direction", ""), "German-English");
  }
}

TEST(ProfileFile, CutsValuesReadTo1023Characters) {
  TempDir dir;
  const std::string long_value(1500, 'v');
  WriteBytes(dir.File("p.ini"), "[Zelvora]\nDirection=" + long_value + "\n");
  const ProfileFile ini(dir.File("p.ini"), "p.ini");
  EXPECT_EQ(ini.ReadString("Zelvora", "Direction", ""), std::string(1023, 'v'));
  EXPECT_EQ(ini.ReadString("Zelvora", "Other", long_value), std::string(1023, 'v'));
}

TEST(ProfileFile, WritesReplaceOnlyTheirValue) {
  TempDir dir;
  const std::string path = dir.File("p.ini");
  const ProfileFile ini(path, "p.ini");
  struct Case {
    const char* before;
    const char* key;
    const char* after;
  };
  // The lines added take the file's own line end (its first line's); "|" stands for the
  // system's, which a file without any line end gets.
  const Case cases[] = {
      {"", "Left", "[Zelvora]|Left=5|"},
      {"[Zelvora]\r\nTop=1\r\n", "Left", "[Zelvora]\r\nTop=1\r\nLeft=5\r\n"},
      {"[Zelvora]\nTop=1\n", "Left", "[Zelvora]\nTop=1\nLeft=5\n"},
      {"[A]\r\nk=v\n", "Left", "[A]\r\nk=v\n[Zelvora]\r\nLeft=5\r\n"},
      {"[A]\nk=v\r\n", "Left", "[A]\nk=v\r\n[Zelvora]\nLeft=5\n"},
      {"[Zelvora]", "Left", "[Zelvora]|Left=5"},
      {"[A]", "Left", "[A]|[Zelvora]|Left=5|"},
      {"[Zelvora]\nLeft = 7 ; c\nX=1", "left", "[Zelvora]\nLeft = 5\nX=1"},
      {"[Zelvora]\nX=1\n\n[B]\nLeft=9\n", "Left", "[Zelvora]\nX=1\nLeft=5\n\n[B]\nLeft=9\n"},
      {"[Zelvora]\nX=1", "Left", "[Zelvora]\nX=1\nLeft=5"},
      {"; only a comment", "Left", "; only a comment|[Zelvora]|Left=5|"},
      {"[A]\r\nk=v\r\n", "Left", "[A]\r\nk=v\r\n[Zelvora]\r\nLeft=5\r\n"},
      {"[Zelvora]\n", "Left", "[Zelvora]\nLeft=5\n"},
      // A lone CR ending the last line stays part of that line's value.
      {"[Zelvora]\nX=\"a\"\r", "Left", "[Zelvora]\nX=\"a\"\r\r\nLeft=5"},
      {"[A]\nX=\"a\"\r", "Left", "[A]\nX=\"a\"\r\r\n[Zelvora]\nLeft=5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("before: ") + c.before);
    if (*c.before != '\0') {
      WriteBytes(path, c.before);
    } else {
      std::filesystem::remove(path);
    }
    ini.WriteString("Zelvora", c.key, "5");
    EXPECT_EQ(ReadBytes(path), WithSystemLineEnds(c.after));
    EXPECT_EQ(ini.ReadString("Zelvora", c.key, ""), "5");  // reads back unchanged
  }
  // No temporary file is left beside the settings file.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

// Making a symbolic link needs a privilege on Windows, so this case is POSIX-only.
#ifndef _WIN32
TEST(ProfileFile, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir.File("real.ini"), "[Zelvora]\nTop=1\n");
  std::filesystem::create_symlink(dir.File("real.ini"), dir.File("link.ini"));
  ProfileFile(dir.File("link.ini"), "link.ini").WriteInteger("Zelvora", "Top", -3);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
  EXPECT_EQ(ReadBytes(dir.File("real.ini")), "[Zelvora]\nTop=-3\n");
}
#endif

TEST(SettingsFile, WritesLeftTopDirectionIntoANewFile) {
  TempDir dir;
  const SettingsFile settings(dir.File("sub/zelvora.ini"));
  EXPECT_EQ(settings.bare_name(), "zelvora.ini");
  const Settings defaults = settings.ReadSettings();
  EXPECT_EQ(defaults.direction, "English-German");
  EXPECT_EQ(defaults.left, 32);
  EXPECT_EQ(defaults.top, 32);
  settings.WriteSettings(-40, 7, 1);
  EXPECT_EQ(ReadBytes(dir.File("sub/zelvora.ini")),
            WithSystemLineEnds("[Zelvora]|Left=-40|Top=7|Direction=German-English|"));
  const Settings read = settings.ReadSettings();
  EXPECT_EQ(read.direction, "German-English");
  EXPECT_EQ(read.left, -40);
  EXPECT_EQ(read.top, 7);
  settings.WriteSettings(1, 2, 0);
  EXPECT_EQ(settings.ReadSettings().direction, "English-German");
}

// A settings folder whose name the program's text cannot spell ("Ваня 日本", as a profile
// folder in Cyrillic or CJK letters) is reached in the system's own form: the file, and a
// missing folder on its way, are made there and read back.
TEST(SettingsFile, WritesAndReadsBackInAFolderOutsideWindows1252) {
  TempDir dir;
  const platform::NativePath foreign = testing::MakeForeignFolder(dir.path());
  const platform::NativePath path = foreign.Join("sub").Join("zelvora.ini");
  const SettingsFile settings(path);
  EXPECT_EQ(settings.bare_name(), "zelvora.ini");
  settings.WriteSettings(-40, 7, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(path.native())));
  const Settings read = settings.ReadSettings();
  EXPECT_EQ(read.direction, "German-English");
  EXPECT_EQ(read.left, -40);
  EXPECT_EQ(read.top, 7);
  settings.WriteSettings(200, 150, 0);  // the second write replaces the file there
  EXPECT_EQ(settings.ReadSettings().left, 200);
  EXPECT_EQ(settings.ReadSettings().direction, "English-German");
  const auto files = std::distance(
      std::filesystem::directory_iterator(std::filesystem::path(path.Folder().native())), {});
  EXPECT_EQ(files, 1) << "no temporary file stays";
}

TEST(SettingsFile, ARefusedWriteNamesTheBareFile) {
  TempDir dir;
  // A folder in the way of the file: the first write is refused.
  std::filesystem::create_directory(dir.File("zelvora.ini"));
  const SettingsFile settings(dir.File("zelvora.ini"));
  try {
    settings.WriteSettings(1, 2, 1);
    ADD_FAILURE() << "the write was not refused";
  } catch (const EIniFileError& e) {
    EXPECT_STREQ(e.what(), "Unable to write to zelvora.ini");
  }
  // The reading side reports nothing and gives the defaults.
  EXPECT_EQ(settings.ReadSettings().left, 32);
}

#ifndef _WIN32
// The POSIX permission rules: root passes every check, so the write runs in a child as the
// unprivileged user "nobody". Returns the child's exit status.
int ExitStatusAsNobody(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// A folder that allows no new file keeps the settings writable when the file itself is: it is
// then written in place. Where the folder allows it the file is still replaced whole, which a
// hard link to the old file shows (it keeps the old bytes).
TEST(SettingsFile, WritesInPlaceWhereTheFolderAllowsNoNewFile) {
  struct Case {
    const char* what;
    mode_t folder_mode;
    std::optional<mode_t> file_mode;  // none: there is no file yet
    bool written;
    bool replaced;
  };
  const Case cases[] = {
      {"open folder, writable file", 0777, 0666, true, true},
      {"closed folder, writable file", 0555, 0666, true, false},
      {"closed folder, writable file of mode 0646", 0555, 0646, true, false},
      {"closed folder, read-only file", 0555, 0444, false, false},
      {"open folder, read-only file", 0777, 0444, false, false},
      {"closed folder, no file", 0555, std::nullopt, false, false},
  };
  const std::string old_text = "[Zelvora]\nLeft=1\nTop=2\n; kept\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string folder = dir.File("settings");
    const std::string path = folder + "/zelvora.ini";
    std::filesystem::create_directory(folder);
    if (c.file_mode) {
      WriteBytes(path, old_text);
      std::filesystem::create_hard_link(path, dir.File("old-link.ini"));
      ::chmod(path.c_str(), *c.file_mode);
    }
    ::chmod(folder.c_str(), c.folder_mode);
    const int status = ExitStatusAsNobody([&] {
      try {
        SettingsFile(path).WriteSettings(500, 600, 1);
        return 0;
      } catch (const EIniFileError& e) {
        return std::string(e.what()) == "Unable to write to zelvora.ini" ? 1 : 2;
      }
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, c.written ? 0 : 1);
    if (c.written) {
      EXPECT_EQ(ReadBytes(path),
                "[Zelvora]\nLeft=500\nTop=600\n; kept\nDirection=German-English\n");
      EXPECT_EQ(ReadBytes(dir.File("old-link.ini")) == old_text, c.replaced);
      EXPECT_EQ(ModeOf(path), *c.file_mode);
    } else if (c.file_mode) {
      EXPECT_EQ(ReadBytes(path), old_text);
    }
    const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
    EXPECT_EQ(files, c.file_mode ? 1 : 0) << "no temporary file stays";
  }
}

// A replaced file keeps its mode: a private settings file stays private.
TEST(SettingsFile, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {0600, 0640, 0644, 0604}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    const std::string path = dir.File("zelvora.ini");
    WriteBytes(path, "[Zelvora]\nLeft=1\n");
    ::chmod(path.c_str(), mode);
    SettingsFile(path).WriteSettings(3, 4, 0);
    EXPECT_EQ(ReadBytes(path), "[Zelvora]\nLeft=3\nTop=4\nDirection=English-German\n");
    EXPECT_EQ(ModeOf(path), mode);
  }
}
#endif

}  // namespace
}  // namespace zelvora

namespace zelvora {
namespace {

// The position written at close, by how the window is shown then, and its conversion between
// the toolkit's window units and the screen pixels of the file.
TEST(WindowPlacement, CloseSavesThePositionOfTheWayTheWindowIsShown) {
  struct Case {
    const char* what;
    double pixels_per_unit;
    std::vector<std::pair<ShowState, WindowCorner>> shown;  // in order, before the close
    const char* left;
    const char* top;
  };
  const Case cases[] = {
      {"normal", 1, {}, "Left=150", "Top=90"},
      {"minimised: the restored placement",
       1,
       {{ShowState::kMinimized, {0, 1000}}},
       "Left=150",
       "Top=90"},
      {"maximised: the maximised frame's corner",
       1,
       {{ShowState::kMaximized, {-4, -4}}},
       "Left=-4",
       "Top=-4"},
      {"maximised and restored again",
       1,
       {{ShowState::kMaximized, {0, 0}}, {ShowState::kNormal, {150, 90}}},
       "Left=150",
       "Top=90"},
      {"maximised, then minimised",
       1,
       {{ShowState::kMaximized, {0, 0}}, {ShowState::kMinimized, {0, 1000}}},
       "Left=150",
       "Top=90"},
      {"scaled by 2: screen pixels", 2, {}, "Left=300", "Top=180"},
      {"scaled by 2, maximised", 2, {{ShowState::kMaximized, {-2, -3}}}, "Left=-4", "Top=-6"},
      {"scaled by 1.5", 1.5, {}, "Left=225", "Top=135"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FormInFolder f(40, 30);
    f.host.pixels_per_unit = c.pixels_per_unit;
    MainForm& form = f.Start();
    form.Form1.SetLeft(150);  // the binding's report of a move of the normal window
    form.Form1.SetTop(90);
    for (const auto& [state, frame] : c.shown) form.SetShowState(state, frame);
    ASSERT_TRUE(form.Close());
    const std::string saved = testing::ReadBytes(f.dir().File("zelvora.ini"));
    EXPECT_NE(saved.find(WithSystemLineEnds(std::string(c.left) + "|")), std::string::npos)
        << saved;
    EXPECT_NE(saved.find(WithSystemLineEnds(std::string(c.top) + "|")), std::string::npos) << saved;
  }
}

TEST(WindowPlacement, StartUpPlacesTheWindowAtTheSavedScreenPixels) {
  struct Case {
    double pixels_per_unit;
    const char* file;
    int left, top;  // window units
  };
  const Case cases[] = {
      {1, "[Zelvora]\r\nLeft=301\r\nTop=-41\r\n", 301, -41},
      {2, "[Zelvora]\r\nLeft=300\r\nTop=-40\r\n", 150, -20},
      {2, "[Zelvora]\r\nLeft=301\r\nTop=-41\r\n", 151, -21},  // to the nearest unit
      {2, "", 16, 16},                                        // the defaults, 32 pixels
      {1.25, "[Zelvora]\r\nLeft=100\r\nTop=10\r\n", 80, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.pixels_per_unit));
    testing::FormInFolder f(40, 30);
    if (c.file[0] != '\0') testing::WriteBytes(f.dir().File("zelvora.ini"), c.file);
    f.host.pixels_per_unit = c.pixels_per_unit;
    MainForm& form = f.Start();
    EXPECT_EQ(form.Form1.Left(), c.left);
    EXPECT_EQ(form.Form1.Top(), c.top);
  }
}

TEST(WindowPlacement, ASavedPositionOffEveryMonitorOpensOnTheNearestOne) {
  const Bounds laptop{0, 0, 1280, 994};  // a task bar of 30 at the bottom
  const Bounds right_monitor{1280, 0, 1920, 1050};
  const struct {
    const char* name;
    Bounds window;
    std::vector<Bounds> work_areas;
    WindowCorner expected;
  } cases[] = {
      {"on the screen: exactly where it was", {32, 32, 596, 340}, {laptop}, {32, 32}},
      {"partly off, a title bar's height still shows",
       {1250, 960, 596, 340},
       {laptop},
       {1250, 960}},
      {"off the right of the only monitor", {3000, 2000, 596, 340}, {laptop}, {684, 654}},
      {"off the left and the top", {-900, -600, 596, 340}, {laptop}, {0, 0}},
      {"less than a title bar's height shows", {1262, 100, 596, 340}, {laptop}, {684, 100}},
      {"the second monitor was unplugged", {2000, 300, 596, 340}, {laptop}, {684, 300}},
      {"on the second monitor", {2000, 300, 596, 340}, {laptop, right_monitor}, {2000, 300}},
      {"nearest of two", {3500, 300, 596, 340}, {laptop, right_monitor}, {2604, 300}},
      {"larger than the work area: its corner on it", {3000, 3000, 1400, 1100}, {laptop}, {0, 0}},
      {"no screen known: no change", {3000, 2000, 596, 340}, {}, {3000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeepOnScreen(c.window, c.work_areas, 20), c.expected);
  }
}

TEST(WindowPlacement, StartUpMovesAnUnreachableWindowOnlyThen) {
  const struct {
    const char* file;
    int left, top;
  } cases[] = {
      {"[Zelvora]\r\nLeft=3000\r\nTop=2000\r\n", 684, 684},
      {"[Zelvora]\r\nLeft=-20\r\nTop=-8\r\n", -20, -8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::FormInFolder f(40, 30);
    testing::WriteBytes(f.dir().File("zelvora.ini"), c.file);
    f.host.work_areas = {{0, 0, 1280, 1024}};
    f.host.title_height = 20;
    MainForm& form = f.Start();
    EXPECT_EQ(form.Form1.Left(), c.left);
    EXPECT_EQ(form.Form1.Top(), c.top);
  }
}

TEST(WindowPlacement, TheNormalPlacementCountsFromTheWorkArea) {
  const Bounds monitor{0, 0, 1280, 1024};
  const struct {
    const char* name;
    Bounds work;
    WindowCorner workspace, screen;
  } cases[] = {
      {"task bar at the bottom", {0, 0, 1280, 994}, {100, 50}, {100, 50}},
      {"task bar at the top", {0, 30, 1280, 994}, {100, 50}, {100, 80}},
      {"task bar at the left", {60, 0, 1220, 1024}, {100, 50}, {160, 50}},
      {"task bar at the right", {0, 0, 1220, 1024}, {100, 50}, {100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenFromWorkspace(c.workspace, monitor, c.work), c.screen);
    EXPECT_EQ(WorkspaceFromScreen(c.screen, monitor, c.work), c.workspace);
  }
  // A second monitor right of the first, with its own task bar at its top.
  EXPECT_EQ(ScreenFromWorkspace({1400, 10}, {1280, 0, 1920, 1080}, {1280, 40, 1920, 1040}),
            (WindowCorner{1400, 50}));
}

}  // namespace
}  // namespace zelvora
