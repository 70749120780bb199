#include "bindings/qt/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "bindings/qt/qt_text.h"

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

void ShowErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, ToQString(Title()), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("ErrorBox");
  box.exec();
}

}  // namespace zelvora
