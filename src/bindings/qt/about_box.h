// The About box: names the program and its version, shows both dictionaries' entry counts
// (written afresh every time it is shown) and writes the download page for the web browser.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace zelvora {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // `word_count` gives the entry count of a direction (0 English-German, 1 German-English);
  // `open_page` hands the written page's path to the desktop (the web browser by default).
  explicit TAboutBox(std::function<std::int32_t(int direction)> word_count,
                     QWidget* parent = nullptr);

  void set_page_opener(std::function<void(const std::string& path)> open_page) {
    open_page_ = std::move(open_page);
  }

  // The components, for the main window's icon and for tests.
  QWidget* Panel1 = nullptr;
  QPushButton* OKButton = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* N_EG = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* N_GE = nullptr;
  QPushButton* Button1 = nullptr;

  // Fills the two counts; runs every time the box is shown.
  void FormActivate();
  // Writes the download page and asks the desktop to open it; errors go to the error box.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<std::int32_t(int)> word_count_;
  std::function<void(const std::string&)> open_page_;
};

}  // namespace zelvora
