// The widgets of the main window, each bound to its control of the browsing logic: program
// changes of the control are shown on the widget without raising the widget's own signals,
// and the user's mouse and keyboard actions are reported to the form view, which makes them
// the control's user actions. The widgets change nothing by themselves. One file each.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>

#include "bindings/common/form_view.h"
#include "browser/controls/edit_box.h"
#include "browser/controls/list_box.h"
#include "browser/controls/scroll_bar.h"
#include "browser/controls/tab_set.h"

namespace zelvora {

// Reports a focus that the user moved onto a widget (Tab, a click) to the view.
void ReportUserFocus(FormView& view, Control& control, Qt::FocusReason reason);

// The search box: Qt's own line edit does the caret, the selection, the clipboard and the
// context menu; the logic hears each key first (OnKeyDown) and then learns the resulting text
// and selection as the user's edit.
class BoundLineEdit : public QLineEdit, public EditBox::Observer {
 public:
  BoundLineEdit(FormView& view, EditBox& control, QWidget* parent);

  void TextChanged(const std::string& text) override;
  void SelectionChanged(int anchor, int caret) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Hands the widget's text and selection to the view as the user's edit.
  void LearnUserEdit();

  FormView& view_;
  EditBox& control_;
};

class BoundListWidget : public QListWidget, public ListBox::Observer {
 public:
  BoundListWidget(FormView& view, ListBox& control, QWidget* parent);

  // Every row is this many pixels high.
  void SetRowHeight(int pixels) { row_height_ = pixels; }

  // Inside an update of the control the rows are written over in place, and rows left over
  // are dropped at its end: the view keeps its layout instead of laying out a cleared and
  // refilled list again, which Qt would do after the first paint and so paint twice.
  void ItemsCleared() override;
  void ItemAdded(std::string_view text) override;
  void ItemIndexChanged(int row) override;
  void UpdateEnded() override;

  // Type-to-find is off: a letter key selects nothing.
  void keyboardSearch(const QString&) override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void focusInEvent(QFocusEvent* event) override;
  // The wheel: the logic's wheel move where it gives the list a scroll bar (the headword list),
  // else the list's own scrolling.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowSelection();

  FormView& view_;
  ListBox& control_;
  int row_height_ = 0;
  bool rewriting_ = false;  // the control was cleared inside an update
  int rows_written_ = 0;    // rows written over since then
};

class BoundScrollBar : public QScrollBar, public ScrollBar::Observer {
 public:
  BoundScrollBar(FormView& view, ScrollBar& control, QWidget* parent);

  void ScrollBarChanged(std::int32_t position, std::int32_t min, std::int32_t max) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  // The wheel over the bar: the logic's wheel move.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UserAction(int action);

  FormView& view_;
  ScrollBar& control_;
};

// The tab strip's tabs; the change happens only when the logic lets it.
class BoundTabBar : public QTabBar, public TabSet::Observer {
 public:
  BoundTabBar(FormView& view, TabSet& control, QWidget* parent);

  void TabIndexChanged(int index) override;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void wheelEvent(QWheelEvent*) override {}
  void keyPressEvent(QKeyEvent*) override {}

 private:
  FormView& view_;
  TabSet& control_;
};

}  // namespace zelvora
