// The main window on Qt widgets: TForm1, declared as Form1. It holds the browsing logic
// (MainForm) and one bound widget per control; all browsing, start-up and close code is the
// logic's, this class only shows it and feeds it the user's input.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bindings/common/form_view.h"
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
class WindowBoundsMirror;

class TForm1 : public QMainWindow, public WindowHost, public ViewPrimitives {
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

  // The form view's primitives on Qt's widgets: a widget in the central one, a QMenu or a
  // QAction whose triggered signal is the view's choice.
  void CreateWidget(WidgetId id, const WidgetDeclaration& declaration) override;
  // The strip of TabSet1 holds the tab bar at its left, as wide as its tabs.
  void SetGeometry(WidgetId id, const Bounds& bounds) override;
  void SetChecked(WidgetId id, bool checked) override;  // of the QAction
  void SetEnabled(WidgetId id, bool enabled) override;
  void SetVisible(WidgetId id, bool visible) override;
  void SetCaption(WidgetId id, const std::string& caption) override;
  bool HasFocus(WidgetId id) const override;
  void SetFocus(WidgetId id) override;  // Qt::OtherFocusReason
  void SetTabOrder(const std::vector<WidgetId>& order) override;
  // QMenu::exec where the list asked for its context menu.
  void OpenPopupMenu(WidgetId id) override;
  void SetClipboardText(const std::string& text) override;  // QClipboard, as plain text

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
  // Makes a control's widget in the client area.
  QWidget* CreateControl(const WidgetDeclaration& declaration);
  // Makes a menu item's action or submenu in its menu, and a context menu on its control.
  QObject* CreateMenuEntry(WidgetId id, const WidgetDeclaration& declaration);
  // The widget, action or menu of a view's widget, as the class it was made with.
  template <typename T>
  T* As(WidgetId id) const {
    return static_cast<T*>(widgets_.at(static_cast<std::size_t>(id)));
  }
  // The logic's outer bounds onto the window, while it is shown normally.
  void ApplyWindowBounds();
  void ReturnFocusAfterMenu();
  // How the window is shown now, and where its frame is.
  WindowFacts Facts() const;
  // Records the desktop's frame margins; true when they differ from the ones known, so that
  // the window's outer size, of which the frame is part, has to be applied again.
  bool LearnFrame();
  QSize ClientSizeForOuter(int width, int height) const;

  MainForm form_;
  FormView view_{form_, *this};
  Binding& binding_ = view_.binding();
  // The view's widgets by their number: widgets, actions and menus.
  std::vector<QObject*> widgets_;
  std::unique_ptr<WindowBoundsMirror> window_bounds_;
  QMargins known_frame_;
  QPoint popup_at_;  // where the user asked for a context menu, in global pixels
};

// The main window, set as soon as its construction begins, so that it is valid while the
// start-up runs; empty again if the construction fails.
extern TForm1* Form1;

}  // namespace zelvora
