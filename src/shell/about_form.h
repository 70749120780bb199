// The About box without its toolkit: the dialog's declared components, the two counts that
// FormActivate writes on every showing and the download sequence of Button1Click. A binding
// builds its widgets from the declarations, mirrors the labels and forwards the dialog's
// activation and the button's click; it implements AboutHost.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "browser/controls/control.h"
#include "browser/controls/font.h"
#include "browser/controls/label.h"
#include "browser/form/window_kind.h"
#include "platform/native_path.h"

namespace zelvora {

// The dialog, centred on the screen that shows its owner, the main window (the primary screen
// without one), on every showing, with a dialog frame (fixed size, a close box, no minimise or
// maximise box). Positions on Panel1 are relative to it, the others to the dialog's client
// area; pixels at 96 pixels per inch.
inline constexpr std::string_view kAboutBoxName = "AboutBox";
inline constexpr WindowKind kAboutBoxKind{.dialog_frame = true,
                                          .system_menu = true,
                                          .minimize_box = false,
                                          .maximize_box = false,
                                          .sizable = false};
inline constexpr int kAboutClientWidth = 350;
inline constexpr int kAboutClientHeight = 280;
inline constexpr FontDeclaration kAboutFont{"System", 13, false};
// Lowered outer bevel, raised inner bevel; holds ProgramIcon and the labels.
inline constexpr Bounds kPanel1Bounds{8, 8, 332, 233};
// The main window's icon, stretched to this size.
inline constexpr Bounds kProgramIconBounds{24, 24, 33, 33};
// The default button (Enter presses it), with the toolkit's OK glyph beside its caption; its
// press ends the showing with the result OK. It has the focus when the dialog opens.
inline constexpr Bounds kOKButtonBounds{263, 247, 77, 27};
inline constexpr std::string_view kOKButtonCaption = "OK";
inline constexpr FontDeclaration kOKButtonFont{"MS Sans Serif", 12, true};  // black
// The bitmap button's layout: the glyph 2 pixels from the left edge, the caption centred in
// the room right of it (PlaceGlyphAndCaption).
inline constexpr int kOKButtonMargin = 2;
inline constexpr int kOKButtonSpacing = -1;
// OK's check-mark glyph is this many pixels square, and its caption is black.
inline constexpr int kOKGlyphSize = 16;
struct RgbColor {
  int red = 0;
  int green = 0;
  int blue = 0;
};
inline constexpr RgbColor kOKButtonCaptionColor{0, 0, 0};
inline constexpr Bounds kButton1Bounds{8, 247, 201, 27};
// The components that Tab walks, in order.
inline constexpr std::array<std::string_view, 3> kAboutTabOrder{"Panel1", "OKButton", "Button1"};

// What the About box needs from the dialog it runs in.
class AboutHost {
 public:
  virtual ~AboutHost() = default;
  // Shows the dialog modally and returns when the user has closed it, with OK or its close
  // box alike. The binding runs FormActivate every time the dialog has become visible.
  virtual void ShowModal() = 0;
  // The application's error box; `text` has its "." already (Windows-1252).
  virtual void ShowErrorMessage(const std::string& text) = 0;
  // Gives OK the keyboard focus.
  virtual void FocusOKButton() = 0;
  // The system's "open" operation for the document `name` in `folder` (which ends with the
  // path separator and is in the system's form), owned by the dialog; its result is not
  // examined.
  virtual void OpenDocument(const platform::NativePath& folder, std::string_view name) = 0;
};

class AboutForm {
 public:
  // `word_count` gives a direction's entry count (0 English-German, 1 German-English).
  AboutForm(AboutHost& host, std::function<std::int32_t(int direction)> word_count);
  AboutForm(const AboutForm&) = delete;
  AboutForm& operator=(const AboutForm&) = delete;

  // What the main window's About command runs.
  void ShowModal() { host_.ShowModal(); }
  // Runs `event` and shows what escapes it in the error box; EAbort is dropped.
  bool RunEvent(const std::function<void()>& event);

  // What ends a showing of the box: OK and the close box do; Esc does not, as the box has no
  // Cancel.
  enum class Command { kOK, kEscape, kCloseBox };
  static bool EndsShowing(Command command) { return command != Command::kEscape; }

  // The binding's dialog has become visible, on every showing: OK takes the focus, then
  // FormActivate runs.
  void DialogShown();
  // The dialog's activation, on every showing: N_EG and N_GE get the counts as they are now.
  void FormActivate();
  // Writes the download page into its folder and hands it to the system's open operation; a
  // failed write raises the file layer's error and the page is not opened.
  void Button1Click();

  // The labels on Panel1, under their component names.
  Label Label1;
  Label Label2;
  Label Label3;
  Label N_EG;
  Label Label5;
  Label N_GE;
  std::array<Label*, 6> Labels() { return {&Label1, &Label2, &Label3, &N_EG, &Label5, &N_GE}; }

 private:
  AboutHost& host_;
  std::function<std::int32_t(int)> word_count_;
};

}  // namespace zelvora
