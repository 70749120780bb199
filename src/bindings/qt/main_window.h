// The main window on Qt widgets: TForm1, declared as Form1. It holds the browsing logic
// (MainForm) and one bound widget per control; all browsing, start-up and close code is the
// logic's, this class only shows it and feeds it the user's input.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bindings/common/binding.h"
#include "bindings/common/window_layout.h"
#include "bindings/common/window_report.h"
#include "browser/form/main_form.h"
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
class WindowBoundsMirror;

class TForm1 : public QMainWindow, public WindowHost, public FocusTracker::Observer {
 public:
  // Creates the window's widgets around the logic's controls, hidden. form().Open() then runs
  // the start-up and shows the window. `settings_path` is the settings file that the start-up
  // reads and the close writes.
  explicit TForm1(platform::NativePath settings_path, QWidget* parent = nullptr);
  ~TForm1() override;

  MainForm& form() { return form_; }

  // u: the full line height of the window's font, on the window itself.
  int MeasureLayoutUnit() override;
  void ShowErrorMessage(const std::string& text) override;
  void ShowWindow() override;
  void CloseWindow() override;
  double ScreenPixelsPerUnit() const override;
  std::vector<Bounds> WorkAreas() const override;
  int TitleBarHeight() const override;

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
  // Adds the action of a menu item without a submenu and wires its choosing.
  void AddCommand(QWidget* menu, MenuItem& item);
  QAction* ActionOf(const MenuItem& item) const;
  void BuildControls();
  // The logic's outer bounds onto the window, while it is shown normally.
  void ApplyWindowBounds();
  void ReturnFocusAfterMenu();
  // How the window is shown now, and where its frame is.
  WindowFacts Facts() const;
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
  std::unique_ptr<WindowBoundsMirror> window_bounds_;
  std::vector<std::pair<const MenuItem*, QAction*>> actions_;
  QMargins known_frame_;
  ControlSizes sizes_;
};

// The main window, set as soon as its construction begins, so that it is valid while the
// start-up runs; empty again if the construction fails.
extern TForm1* Form1;

}  // namespace zelvora
