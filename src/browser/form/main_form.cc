#include "browser/form/main_form.h"

#include "browser/form/layout.h"
#include "browser/form/look_up_term.h"
#include "dictionary/ascii_case.h"

namespace zelvora {

std::string ErrorBoxText(std::string_view message) {
  return std::string(message) + ".";
}

std::optional<std::string> CurrentErrorBoxText() {
  try {
    throw;
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const std::exception& e) {
    return ErrorBoxText(e.what());
  } catch (...) {
    return ErrorBoxText("Unknown error");
  }
}

bool RunShowingErrors(const std::function<void()>& event,
                      const std::function<void(const std::string&)>& show) {
  try {
    event();
    return true;
  } catch (...) {
    if (const auto text = CurrentErrorBoxText()) show(*text);
  }
  return false;
}

MainForm::MainForm(WindowHost& host, platform::NativePath settings_path)
    : host_(host),
      settings_(std::move(settings_path)),
      Form1("Form1", focus),
      ListBox1("ListBox1", focus),
      ListBox2("ListBox2", focus),
      Edit1("Edit1", focus),
      ScrollBar1("ScrollBar1", focus),
      TabSet1("TabSet1", focus, {"&English-German", "&German-English"}, 0),
      File1("File1", "&File"),
      Exit("Exit", "E&xit"),
      Direction("Direction", "&Direction"),
      EnglishGerman("EnglishGerman", "&English-German", true),
      GermanEnglish("GermanEnglish", "&German-English", true),
      About("About", "&About"),
      MainMenu1{&File1, &Direction, &About} {
  File1.Add(Exit);
  Direction.Add(EnglishGerman);
  Direction.Add(GermanEnglish);
  ScrollBar1.SetWidth(kScrollBarWidth);
  Edit1.OnChange = [this] { Edit1Change(); };
  Edit1.OnKeyDown = [this](int key) { Edit1KeyDown(key); };
  Edit1.OnKeyUp = [this](int key) { Edit1KeyUp(key); };
  ListBox1.OnClick = [this] { ListBox1Click(); };
  ListBox2.OnClick = [this] { ListBox2Click(); };
  ScrollBar1.OnChange = [this] { ScrollBar1Change(); };
  TabSet1.OnChange = [this](int tab, bool& allow) { TabSet1Change(tab, allow); };
  EnglishGerman.OnClick = [this] { EnglishGermanClick(); };
  GermanEnglish.OnClick = [this] { GermanEnglishClick(); };
  Exit.OnClick = [this] { ExitClick(); };
  About.OnClick = [this] { AboutClick(); };
  // Each step of a look-up runs as an event of its own, as the user's click and typing would.
  ListBox2Menu.OnLookUp = [this](const std::string& term) { LookUpInOtherDirection(*this, term); };
}

bool MainForm::RunEvent(const std::function<void()>& event) {
  return RunShowingErrors(event, [this](const std::string& text) { host_.ShowErrorMessage(text); });
}

void MainForm::ReadWordCounts() {
  // The counts read before a failure stay set, as the reader keeps them.
  struct CopyCounts {
    MainForm& form;
    ~CopyCounts() {
      for (int d : {kEnglishGerman, kGermanEnglish}) {
        form.state_.WordCount[d] = form.reader_.WordCount(d);
      }
    }
  } copy{*this};
  reader_.ReadWordCounts();
}

void MainForm::FormCreate() {
  // The window's and the controls' geometry, from the line height of the window's font.
  const int u = host_.MeasureLayoutUnit();
  const MainLayout layout = ComputeLayout(u, host_.DeclaredPixelScale());
  Form1.SetHeight(layout.window_height);
  Form1.SetWidth(layout.window_width);
  Edit1.SetWidth(layout.edit_width);
  Edit1.SetTop(layout.edit_top);
  Edit1.SetLeft(layout.edit_left);
  ListBox1.SetHeight(layout.headword_list.height);
  ListBox1.SetWidth(layout.headword_list.width);
  ListBox1.SetTop(layout.headword_list.top);
  ListBox1.SetLeft(layout.headword_list.left);
  ListBox2.SetHeight(layout.translation_list.height);
  ListBox2.SetWidth(layout.translation_list.width);
  ListBox2.SetTop(layout.translation_list.top);
  ListBox2.SetLeft(layout.translation_list.left);
  ScrollBar1.SetTop(layout.scroll_top);
  ScrollBar1.SetLeft(layout.scroll_left);
  ScrollBar1.SetHeight(layout.scroll_height);

  // The scroll bar: a page is one row less than the list; Min 0 with Position 1 moves nothing.
  ScrollBar1.SetLargeChange(kListRows - 1);
  ScrollBar1.SetMin(0);

  // The saved position (the file holds screen pixels), the two dictionaries' names and both
  // entry counts.
  const Settings saved = settings_.ReadSettings();
  const double pixels_per_unit = host_.ScreenPixelsPerUnit();
  Form1.SetLeft(ToWindowUnits(saved.left, pixels_per_unit));
  Form1.SetTop(ToWindowUnits(saved.top, pixels_per_unit));
  // A saved position off every monitor (one that is unplugged now) would open a window that
  // the user cannot reach: it opens on the nearest monitor instead.
  const WindowCorner shown =
      KeepOnScreen(Form1.bounds(), host_.WorkAreas(), host_.TitleBarHeight());
  if (shown.left != Form1.Left()) Form1.SetLeft(shown.left);
  if (shown.top != Form1.Top()) Form1.SetTop(shown.top);
  for (int direction : {kEnglishGerman, kGermanEnglish}) {
    reader_.SetFileName(direction, std::string(kDictionaryFileNames[direction]));
  }
  ReadWordCounts();

  // The saved direction, through the tab strip: a text beginning with "e" ends in
  // English-German after passing German-English; anything else, the empty text included,
  // selects German-English.
  if (!saved.direction.empty() && AsciiLower(saved.direction[0]) == 'e') {
    TabSet1.SetTabIndex(1);
    TabSet1.SetTabIndex(0);
  } else {
    TabSet1.SetTabIndex(0);
    TabSet1.SetTabIndex(1);
  }
}

void MainForm::Open() {
  RunEvent([this] { FormCreate(); });
  host_.ShowWindow();
  FormShow();
}

void MainForm::FormShow() {
  if (focus.focused() == nullptr) Edit1.SetFocus();
}

void MainForm::SetShowState(ShowState state, WindowCorner frame) {
  show_state_ = state;
  if (state == ShowState::kMaximized) maximized_frame_ = frame;
}

void MainForm::FormClose() {
  const WindowCorner at = PositionToSave(show_state_, Form1.bounds(), maximized_frame_);
  const double pixels_per_unit = host_.ScreenPixelsPerUnit();
  settings_.WriteSettings(ToScreenPixels(at.left, pixels_per_unit),
                          ToScreenPixels(at.top, pixels_per_unit), state_.CurrentDirection);
}

bool MainForm::Close() {
  return session_ending_ || RunEvent([this] { FormClose(); });
}

void MainForm::ExitClick() {
  host_.CloseWindow();
}

void MainForm::AboutClick() {
  if (show_about_box_) show_about_box_();
}

}  // namespace zelvora
