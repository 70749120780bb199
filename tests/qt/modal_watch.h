// Finds the modal box that a widget action opens, records what it shows and closes it, so
// that a test can run code that waits in a nested event loop.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

// Lets test failures print Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class QWidget;

namespace zelvora::testing {

struct SeenBox {
  QString class_name;
  QString title;
  QString text;
  int icon = -1;  // QMessageBox::Icon for message boxes
  std::vector<QString> buttons;
  // Whether the main window (object name "Form1") was on the screen when the box showed.
  bool main_window_visible = false;
  QString owner_name;  // the object name of the window that owns the box, empty for none
  QRect frame;         // where the box stood, frame included
};

// Runs `action`; every modal widget that appears while it runs is recorded and closed (a
// message box by its first button, any other dialog by reject()). Returns what was seen.
std::vector<SeenBox> RunClosingModals(const std::function<void()>& action);

}  // namespace zelvora::testing
