#include "browser/qt/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "dictionary/text_encoding.h"

namespace zelvora {

namespace {

std::string& Title() {
  static std::string title;
  return title;
}

QString FromCp1252(const std::string& text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

}  // namespace

void SetErrorBoxTitle(std::string title) {
  Title() = std::move(title);
}
const std::string& ErrorBoxTitle() {
  return Title();
}

std::string ErrorBoxText(const std::string& message) {
  return message + ".";
}

void ShowErrorBox(const std::exception& error) {
  QMessageBox box(QMessageBox::Critical, FromCp1252(ErrorBoxTitle()),
                  FromCp1252(ErrorBoxText(error.what())), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("ErrorBox");
  box.exec();
}

bool RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error);
  } catch (...) {
    ShowErrorBox(std::runtime_error("Unknown error"));
  }
  return false;
}

}  // namespace zelvora
