#include "bindings/qt/last_resort.h"

#include <QMessageBox>

#include "bindings/qt/qt_text.h"
#include "browser/settings/settings.h"

namespace zelvora {

void ShowLastResortBox(const std::exception& error) {
  const std::string module = ModuleName(RunningProgramFile("zelvora"));
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kLastResortCaption),
                  ToQString(LastResortText(error, module)), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ApplicationError"));
  box.exec();
}

int RunWithLastResort(const std::function<int()>& program) {
  return RunWithLastResort(program, ShowLastResortBox);
}

}  // namespace zelvora
