/*
 * Shows a modal critical message box and turns an exception from a handler into such a box plus a
 * false result; the caption is one string shared by the whole process.
 */
#include "browser/qt/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "browser/main_form.h"
#include "browser/qt/qt_text.h"
#include "browser/window_host.h"

namespace zelvora {

namespace {

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetErrorBoxTitle(std::string title) {
  Title() = std::move(title);
}
const std::string& ErrorBoxTitle() {
  return Title();
}

void ShowErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, ToQString(ErrorBoxTitle()), ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("ErrorBox");
  box.exec();
}

bool RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    ShowErrorBox(ErrorBoxText(error.what()));
  }
  // Reached after either catch, so an EAbort gives false too, although no box appears.
  return false;
}

}  // namespace zelvora
