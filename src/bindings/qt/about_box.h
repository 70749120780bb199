// The About box on Qt widgets: TAboutBox. It holds the About box's logic (AboutForm), builds
// its widgets from the logic's declarations, mirrors the labels and forwards the showing and
// the Download button's click; the counts and the download sequence are the logic's.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/about_form.h"

#include "bindings/qt/glyph_button.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zelvora {

class LabelMirror;

class TAboutBox : public QDialog, public AboutHost {
  Q_OBJECT

 public:
  // `word_count` gives the entry count of a direction (0 English-German, 1 German-English).
  explicit TAboutBox(std::function<std::int32_t(int direction)> word_count,
                     QWidget* parent = nullptr);
  ~TAboutBox() override;

  AboutForm& form() { return about_; }

  // Where the open operation hands the written page's path: the desktop's launcher (the web
  // browser) unless a test records it instead.
  void set_page_opener(std::function<void(const std::string& path)> open_page) {
    open_page_ = std::move(open_page);
  }

  void ShowModal() override;
  void ShowErrorMessage(const std::string& text) override;
  void FocusOKButton() override;
  void OpenDocument(const platform::NativePath& folder, std::string_view name) override;

  // The components, for the main window's icon and for tests.
  QWidget* Panel1 = nullptr;
  GlyphButton* OKButton = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* N_EG = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* N_GE = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* AddLabel(Label& label);

  AboutForm about_;
  std::function<void(const std::string&)> open_page_;
  std::vector<std::unique_ptr<LabelMirror>> label_mirrors_;
};

}  // namespace zelvora
