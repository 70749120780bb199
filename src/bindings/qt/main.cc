// The program's entry: the application object, then the start-up, the event loop and the
// shutdown; an error that escapes them goes to the last-resort box and exit code 1.
#include <QApplication>
#include <memory>

#include "bindings/qt/application.h"
#include "bindings/qt/display_check.h"
#include "bindings/qt/last_resort.h"

int main(int argc, char** argv) {
  std::unique_ptr<QApplication> app;
  zelvora::ConstructOrSayNoDisplay([&] { app = std::make_unique<QApplication>(argc, argv); });
  return zelvora::RunWithLastResort([&app] { return zelvora::RunApplication(*app); });
}
