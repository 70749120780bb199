// The program's start on Qt: the terminal, the selection and the clipboard, and the
// application object, made only when the start needs the display.
#pragma once

#include <QApplication>
#include <memory>

#include "shell/program_start.h"

namespace zelvora {

class QtStartHost : public StartHost {
 public:
  QtStartHost(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  std::string OutsideText(WordSource source) override;
  std::string InstanceName() override;
  int Run(const StartRequest& start) override;

 private:
  QApplication& App();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace zelvora
