// The main window on Qt widgets: TForm1, declared as Form1. It holds the browsing logic
// (MainForm) and one bound widget per control; all browsing, start-up and close code is the
// logic's, this class only shows it and feeds it the user's input.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/form/main_form.h"
#include "bindings/common/binding.h"
#include "browser/form/window_host.h"

class QAction;
class QFrame;
class QMenu;

namespace zelvora {

class BoundLineEdit;
class BoundListWidget;
class BoundScrollBar;
class BoundTabBar;
class CheckMirror;
class GeometryMirror;

class TForm1 : public QMainWindow,
               public WindowHost,
               public GeometryObserver,
               public FocusTracker::Observer {
 public:
  // Creates the window and runs its start-up (FormCreate) while it is still hidden; an error
  // there is shown at once and the window is completed with what the start-up had set.
  // `settings_path` is the settings file read here and written by the close.
  explicit TForm1(std::string settings_path, QWidget* parent = nullptr);
  ~TForm1() override;

  MainForm& form() { return form_; }

  // The About item of the menu bar runs this (the shell shows its About box).
  void set_about_handler(std::function<void()> about) { about_handler_ = std::move(about); }

  // The session is ending: the window closes without running the close (no settings).
  void set_session_ending(bool ending) { session_ending_ = ending; }
  bool session_ending() const { return session_ending_; }

  // u: the full line height of the window's font, on the window itself.
  int MeasureLayoutUnit() override;
  void ShowErrorMessage(const std::string& text) override;

  // The window's own outer bounds from the logic (GeometryObserver of Form1).
  void BoundsChanged(const Bounds& bounds) override;
  void FocusChanged(Control* control) override;

  // The widgets, under their component names.
  QFrame* Bevel1 = nullptr;
  BoundListWidget* ListBox1 = nullptr;
  BoundListWidget* ListBox2 = nullptr;
  BoundLineEdit* Edit1 = nullptr;
  BoundScrollBar* ScrollBar1 = nullptr;
  QWidget* TabStrip = nullptr;  // the strip along the bottom that holds TabSet1's tabs
  BoundTabBar* TabSet1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* Exit = nullptr;
  QMenu* Direction = nullptr;
  QAction* EnglishGerman = nullptr;
  QAction* GermanEnglish = nullptr;
  QAction* About = nullptr;

  void ExitClick();
  void AboutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildMenu();
  void BuildControls();
  void ApplyWindowBounds();
  // Records the desktop's frame margins; true when they differ from the ones known, so that
  // the window's outer size, of which the frame is part, has to be applied again.
  bool LearnFrame();
  void StretchAlongEdges();
  QSize ClientSizeForOuter(int width, int height) const;
  QWidget* WidgetOf(const Control* control) const;

  MainForm form_;
  Binding binding_{form_};
  std::vector<std::unique_ptr<GeometryMirror>> geometry_mirrors_;
  std::vector<std::unique_ptr<CheckMirror>> check_mirrors_;
  std::function<void()> about_handler_;
  bool session_ending_ = false;
  QMargins known_frame_;
  bool shown_once_ = false;
};

// The main window, set as soon as its construction begins, so that it is valid while the
// start-up runs; empty again if the construction fails.
extern TForm1* Form1;

}  // namespace zelvora
