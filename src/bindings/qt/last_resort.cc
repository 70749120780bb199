/*
 * Supplies the Qt message box as the display function for the shell's two-argument runner, so the
 * one-argument overload adds no error handling of its own.
 */
#include "bindings/qt/last_resort.h"

#include <QMessageBox>

#include "bindings/qt/qt_text.h"

namespace zelvora {

void ShowLastResortBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kLastResortCaption), ToQString(text),
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ApplicationError"));
  box.exec();
}

int RunWithLastResort(const std::function<int()>& program) {
  return RunWithLastResort(program, ShowLastResortBox);
}

}  // namespace zelvora
