// The main window without its toolkit: the controls, the browsing state and every handler,
// wired as the window wires them. Each window binding (Qt, Win32) mirrors these controls onto
// its widgets and turns the user's input into the controls' user actions; the headless driver
// and the tests run them from a script. All run this same start-up, browsing and close code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/controls/control.h"
#include "browser/controls/edit_box.h"
#include "browser/controls/font.h"
#include "browser/controls/list_box.h"
#include "browser/controls/menu_item.h"
#include "browser/controls/scroll_bar.h"
#include "browser/controls/tab_set.h"
#include "browser/form/browsing_state.h"
#include "browser/form/translation_menu.h"
#include "browser/form/window_host.h"
#include "browser/form/window_kind.h"
#include "browser/form/window_placement.h"
#include "browser/settings/settings.h"
#include "dictionary/dictionary_reader.h"

namespace zelvora {

// The window's declared texts and fonts; the controls carry their own captions.
inline constexpr std::string_view kForm1Caption = "Zelvora";
// The window's own font; its line height is the layout unit.
inline constexpr FontDeclaration kForm1Font{"System", 13, false};
// The font of ListBox1, ListBox2 and Edit1.
inline constexpr FontDeclaration kListFont{"Arial", 13, true};
inline constexpr FontDeclaration kTabSetFont{"MS Sans Serif", 12, false};
// The line across the top of the client area, which no control of the logic stands for.
inline constexpr std::string_view kBevel1Name = "Bevel1";
// A fixed frame with the system menu, minimise and maximise boxes.
inline constexpr WindowKind kForm1Kind{.dialog_frame = false,
                                       .system_menu = true,
                                       .minimize_box = true,
                                       .maximize_box = true,
                                       .sizable = false};
// The most characters the search box holds: the platforms' edit controls' own default, kept
// so that typing and a word handed in from outside meet the same limit.
inline constexpr int kEdit1MaxLength = 32767;

class MainForm {
 public:
  // `settings_path` is the settings file that start-up reads and close writes.
  MainForm(WindowHost& host, platform::NativePath settings_path);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // The single place where an error that escapes an event ends up: it runs `event` (a user
  // action, the start-up, the close) and shows what escapes it through the host, with "."
  // appended; EAbort is dropped silently. Returns true when nothing escaped.
  bool RunEvent(const std::function<void()>& event);

  // The window's creation and first showing, once the binding has made its widgets:
  // FormCreate through RunEvent (an error ends the start-up there and the window is still
  // completed), the host shows the window, then FormShow.
  void Open();

  // The start-up steps that run while the window is created, in order; an error ends them at
  // that step. Run it through RunEvent.
  void FormCreate();
  // The window is shown: the focus goes to the search box unless a control already has it.
  void FormShow();
  // Writes the settings. Run it through RunEvent; an error stops the close.
  void FormClose();
  // The window's close, however it was asked for (File > Exit, the close box, Alt+F4): true
  // when it goes ahead. It runs FormClose through RunEvent, and only a failure to write the
  // settings stops it; once the session is ending it goes ahead without FormClose.
  bool Close();
  // The desktop's session is ending: from now on a close is the session's and writes nothing.
  void set_session_ending(bool ending) { session_ending_ = ending; }
  bool session_ending() const { return session_ending_; }

  // What the About item shows modally (the application shell's About box).
  void set_about_box(std::function<void()> show_modal) { show_about_box_ = std::move(show_modal); }

  // How the window is shown, as the binding learns it from the desktop; `frame` is the corner
  // of the window's frame in window units (the maximised frame's while maximised).
  void SetShowState(ShowState state, WindowCorner frame);

  const BrowsingState& state() const { return state_; }
  DictionaryReader& reader() { return reader_; }

  // The handlers, public so that a binding can check what runs; the controls call them.
  void UpdateView();
  void FillWordList(std::int32_t top);
  void ShowEntry();
  void Edit1Change();
  void Edit1KeyDown(int key);
  void Edit1KeyUp(int key);
  void ListBox1Click();
  void ListBox2Click();
  void ScrollBar1Change();
  void TabSet1Change(int new_tab, bool& allow_change);
  void EnglishGermanClick();
  void GermanEnglishClick();
  // File > Exit: the host closes the window as its close box does, which runs Close.
  void ExitClick();
  // Shows the About box modally and returns when the user has closed it.
  void AboutClick();

  // The scroll bar that the mouse wheel over `control` moves: ScrollBar1 over the headword
  // list and over the bar itself; none over the other controls, which scroll as their own.
  ScrollBar* WheelBarOf(const Control& control) {
    return &control == &ListBox1 || &control == &ScrollBar1 ? &ScrollBar1 : nullptr;
  }

  // The context menu of `control`'s right click or menu key: the translation list's; none
  // for the other controls.
  TranslationMenu* ContextMenuOf(const Control& control) {
    return &control == &ListBox2 ? &ListBox2Menu : nullptr;
  }

  // The controls that Tab walks, in order; TabSet1 is not among them.
  std::array<Control*, 4> TabOrder() { return {&ListBox1, &ListBox2, &Edit1, &ScrollBar1}; }

 private:
  WindowHost& host_;
  BrowsingState state_;
  DictionaryReader reader_;
  SettingsFile settings_;
  bool session_ending_ = false;
  std::function<void()> show_about_box_;
  ShowState show_state_ = ShowState::kNormal;
  WindowCorner maximized_frame_;

 public:
  // The controls under their component names. Declared after the state they are wired to.
  FocusTracker focus;
  Control Form1;  // the window's own outer bounds
  ListBox ListBox1;
  ListBox ListBox2;
  EditBox Edit1;
  ScrollBar ScrollBar1;
  TabSet TabSet1;
  // The menu bar MainMenu1: File1 (Exit), Direction (EnglishGerman, GermanEnglish) and the
  // About item of the bar itself; no item has a shortcut key.
  MenuItem File1;
  MenuItem Exit;
  MenuItem Direction;
  MenuItem EnglishGerman;
  MenuItem GermanEnglish;
  MenuItem About;
  std::vector<MenuItem*> MainMenu1;
  // The translation list's context menu.
  TranslationMenu ListBox2Menu{ListBox2};

 private:
  // Reads both entry counts into the state, also the one read before a failure.
  void ReadWordCounts();
  std::int32_t Count() const { return state_.WordCount.at(state_.CurrentDirection); }
};

// The error box's text for a message: the message and a full stop, always appended.
std::string ErrorBoxText(std::string_view message);

// The error box's text for the exception being handled; call it inside a catch block. None
// for EAbort, which is dropped silently; an exception that is no standard one is an
// "Unknown error".
std::optional<std::string> CurrentErrorBoxText();

// Runs `event`; an EAbort is dropped, any other error is passed to `show` as its error box
// text and goes no further. Returns false when the event ended with an error.
bool RunShowingErrors(const std::function<void()>& event,
                      const std::function<void(const std::string&)>& show);

}  // namespace zelvora
