#include "bindings/qt/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "bindings/qt/error_box.h"
#include "shell/about_texts.h"
#include "bindings/qt/bevel_panel.h"
#include "shell/download_page.h"

namespace zelvora {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void OpenInBrowser(const std::string& path) {
  // The desktop's own launcher (xdg-open) starts the browser; its result is not examined.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace

TAboutBox::TAboutBox(std::function<std::int32_t(int)> word_count, QWidget* parent)
    : QDialog(parent), word_count_(std::move(word_count)), open_page_(OpenInBrowser) {
  setObjectName("AboutBox");
  setWindowTitle(QString::fromLatin1(kAboutCaption));
  // A dialog frame: fixed size, a close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(350, 280);
  setFont(QApplication::font());

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(8, 8, 332, 233);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(263, 247, 77, 27);
  OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  QFont ok_font = QApplication::font();
  ok_font.setPixelSize(12);
  ok_font.setBold(true);
  OKButton->setFont(ok_font);
  QPalette ok_palette = OKButton->palette();
  ok_palette.setColor(QPalette::ButtonText, Qt::black);
  OKButton->setPalette(ok_palette);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(24, 24, 33, 33);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/zelvora/zelvora.png")));

  Label1 = MakeLabel(Panel1, "Label1", kAboutProductName, {88, 8, 185, 16});
  Label2 = MakeLabel(Panel1, "Label2", kAboutVersion, {88, 24, 153, 16});
  Label3 = MakeLabel(Panel1, "Label3", kAboutEnglishGerman, {88, 40, 113, 16});
  N_EG = MakeLabel(Panel1, "N_EG", "", {216, 40, 97, 16});
  Label5 = MakeLabel(Panel1, "Label5", kAboutGermanEnglish, {88, 56, 113, 16});
  N_GE = MakeLabel(Panel1, "N_GE", "", {216, 56, 97, 16});

  Button1 = new QPushButton(QString::fromLatin1(kAboutDownloadButton), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(8, 247, 201, 27);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });

  // Panel1 holds only labels and takes no focus, so the tab order is OKButton, Button1.
  setTabOrder(OKButton, Button1);
  OKButton->setFocus();
}

void TAboutBox::FormActivate() {
  N_EG->setText(QString::fromStdString(WordCountText(word_count_(0))));
  N_GE->setText(QString::fromStdString(WordCountText(word_count_(1))));
}

void TAboutBox::Button1Click() {
  const std::string path = DownloadPagePath();
  WriteDownloadPage(path);
  open_page_(path);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // A dialog without a parent window is centred on the screen by QDialog itself.
  QDialog::showEvent(event);
  OKButton->setFocus();
  FormActivate();
}

}  // namespace zelvora
