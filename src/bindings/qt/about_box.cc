#include "bindings/qt/about_box.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "bindings/common/mirrors.h"
#include "bindings/qt/bevel_panel.h"
#include "bindings/qt/dialog_placement.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/glyph_button.h"
#include "bindings/qt/qt_font.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/window_flags.h"
#include "shell/about_texts.h"

namespace zelvora {

namespace {

QRect Geometry(const Bounds& b) {
  return {b.left, b.top, b.width, b.height};
}

void OpenInBrowser(const std::string& path) {
  // The desktop's own launcher (xdg-open) starts the browser; its result is not examined.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace

TAboutBox::TAboutBox(std::function<std::int32_t(int)> word_count, QWidget* parent)
    : QDialog(parent), about_(*this, std::move(word_count)), open_page_(OpenInBrowser) {
  setObjectName(ToQString(kAboutBoxName));
  setWindowTitle(ToQString(kAboutCaption));
  setWindowFlags(WindowFlagsOf(kAboutBoxKind));
  setFixedSize(kAboutClientWidth, kAboutClientHeight);
  setFont(ToQFont(kAboutFont));

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(Geometry(kPanel1Bounds));

  OKButton = new GlyphButton(ToQString(kOKButtonCaption), kOKButtonMargin, kOKButtonSpacing, this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(Geometry(kOKButtonBounds));
  OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  OKButton->setIconSize(QSize(kOKGlyphSize, kOKGlyphSize));
  OKButton->setFont(ToQFont(kOKButtonFont));
  QPalette ok_palette = OKButton->palette();
  ok_palette.setColor(
      QPalette::ButtonText,
      QColor(kOKButtonCaptionColor.red, kOKButtonCaptionColor.green, kOKButtonCaptionColor.blue));
  OKButton->setPalette(ok_palette);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(Geometry(kProgramIconBounds));
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/zelvora/zelvora.png")));

  Label1 = AddLabel(about_.Label1);
  Label2 = AddLabel(about_.Label2);
  Label3 = AddLabel(about_.Label3);
  N_EG = AddLabel(about_.N_EG);
  Label5 = AddLabel(about_.Label5);
  N_GE = AddLabel(about_.N_GE);

  Button1 = new QPushButton(ToQString(kAboutDownloadButton), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(Geometry(kButton1Bounds));
  // Enter presses the focused push button; OK is the default whenever no other button has
  // the focus.
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this,
          [this] { about_.RunEvent([this] { about_.Button1Click(); }); });

  // Panel1 holds only labels and takes no focus, so Tab walks the rest of the order.
  QWidget* previous = nullptr;
  for (std::string_view name : kAboutTabOrder) {
    auto* widget = findChild<QWidget*>(ToQString(name));
    if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
  OKButton->setFocus();
}

TAboutBox::~TAboutBox() = default;

QLabel* TAboutBox::AddLabel(Label& label) {
  auto* widget = new QLabel(Panel1);
  widget->setObjectName(QString::fromStdString(label.name()));
  widget->setGeometry(Geometry(label.bounds()));
  widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_mirrors_.push_back(std::make_unique<LabelMirror>(
      label, [widget](const std::string& caption) { widget->setText(ToQString(caption)); }));
  return widget;
}

void TAboutBox::ShowModal() {
  exec();  // the result is not used
}

void TAboutBox::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(this, text);
}

void TAboutBox::OpenDocument(const platform::NativePath& folder, std::string_view name) {
  open_page_(folder.Join(name).native());
}

void TAboutBox::FocusOKButton() {
  OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the showing at Esc.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      !AboutForm::EndsShowing(AboutForm::Command::kEscape)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the owner's screen, not over the main window, on every showing.
  CentreOnScreen(*this);
  QDialog::showEvent(event);
  about_.DialogShown();
}

}  // namespace zelvora
