// The About box on Qt widgets: TAboutBox. It holds the About box's logic (AboutForm) and its
// view (AboutView), makes the widgets that the view declares and reports the showing and the
// buttons' presses to it; the widgets, the counts and the download sequence are the view's and
// the logic's.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bindings/common/about_view.h"
#include "shell/about_form.h"

#include "bindings/qt/glyph_button.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zelvora {

class TAboutBox : public QDialog, public AboutHost, private AboutPrimitives {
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
  void CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& declaration) override;
  void SetText(AboutWidgetId id, const std::string& text) override;
  void SetFocus(AboutWidgetId id) override;
  void SetTabOrder(const std::vector<AboutWidgetId>& order) override;
  GlyphButton* MakeDefaultButton(const AboutWidgetDeclaration& declaration, QWidget* parent);
  template <typename Widget>
  Widget* Named(std::string_view name) const {
    return static_cast<Widget*>(widgets_.at(view_.IdOf(name)));
  }

  AboutForm about_;
  std::function<void(const std::string&)> open_page_;
  std::vector<QWidget*> widgets_;
  AboutView view_;
};

}  // namespace zelvora
