#include "bindings/qt/error_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "bindings/qt/dialog_placement.h"
#include "bindings/qt/qt_text.h"
#include "browser/form/error_box_owner.h"
#include "browser/form/main_form.h"

namespace zelvora {

namespace {

// The message box, wide enough for its caption beside the title bar's icon and close box,
// and centred on the screen from its first showing on.
class ErrorMessageBox : public QMessageBox {
 public:
  ErrorMessageBox(const QString& title, const QString& text, QWidget* owner)
      : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, owner) {
    // The box works out its own size from its layout's least width when it is shown: an
    // empty row across the whole layout makes that at least the caption's room.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addItem(new QSpacerItem(CaptionRoom(title), 0, QSizePolicy::Minimum), grid->rowCount(),
                    0, 1, grid->columnCount());
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sets the box's fixed size
    CentreOnScreen(*this);
  }
};

}  // namespace

int CaptionRoom(const QString& caption) {
  // The desktop draws the caption in a bold face of about the interface font.
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  const QFontMetrics metrics(title_font);
  return TitleBarWidth(metrics.horizontalAdvance(caption), metrics.height());
}

void ShowErrorBox(QWidget* failing, const std::string& text) {
  const bool owned =
      ErrorBoxOwnerOf(failing != nullptr && failing->isVisible()) == ErrorBoxOwner::kFailingWindow;
  ErrorMessageBox box(ToQString(ErrorBoxTitle()), ToQString(text), owned ? failing : nullptr);
  box.setObjectName("ErrorBox");
  if (!owned) {
    // A box of its own: modal for every window of the program, and in front.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
  }
  box.exec();
}

}  // namespace zelvora
